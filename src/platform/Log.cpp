/*
 * Keeps the latest lines in one shared state and also hands them to spdlog unless quiet. write()
 * and warn() differ only in the spdlog level, and takeRecent() empties what they kept.
 */
#include "platform/Log.h"

#include <spdlog/spdlog.h>

namespace varno::log {
namespace {

struct State {
    std::vector<std::string> recent;
    bool quiet = false;
};

State& state() {
    static State s;
    return s;
}

// Bounded so that a long headless run that never asks for the log does not grow without end.
constexpr std::size_t kMaxKept = 4096;

void keep(std::string_view line) {
    auto& recent = state().recent;
    // At the bound the oldest line makes room, so the 4097th pushes out the first.
    if (recent.size() >= kMaxKept) recent.erase(recent.begin());
    recent.emplace_back(line);
}

}  // namespace

void write(std::string_view line) {
    keep(line);
    if (!state().quiet) spdlog::info("{}", line);
}

void warn(std::string_view line) {
    keep(line);
    if (!state().quiet) spdlog::warn("{}", line);
}

std::string printable(std::string_view text, std::size_t limit) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5c, so that a literal \x1b in the text cannot pass
        // for an escaped byte.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

std::vector<std::string> takeRecent() {
    std::vector<std::string> out;
    out.swap(state().recent);
    return out;
}

void setQuiet(bool quiet) {
    state().quiet = quiet;
}

}  // namespace varno::log
