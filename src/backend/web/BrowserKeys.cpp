/*
 * Looks a browser key up in a table first, then falls back on single ASCII letters and digits;
 * whatever neither covers gives an empty view. The views returned point into string literals, so
 * they stay valid after the call.
 */
#include "backend/web/BrowserKeys.h"

#include <array>
#include <utility>

namespace varno::web {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kNamed = {{
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {" ", "Space"},
    {"Enter", "Return"},
    {"Escape", "Escape"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F11", "F11"},
    {"Shift", "Left Shift"},
    {"Control", "Left Ctrl"},
    {"Alt", "Left Alt"},
    {"Pause", "Pause"},
}};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

}  // namespace

std::string_view keyName(std::string_view domKey) {
    for (const auto& [dom, name] : kNamed)
        if (dom == domKey) return name;
    if (domKey.size() != 1) return {};
    const char c = domKey[0];
    // Both cases give the capital, "a" and "A" alike being offset 0, so a letter pressed plain and
    // let go with Shift down keeps one name.
    if (c >= 'a' && c <= 'z') return kLetters.substr(static_cast<std::size_t>(c - 'a'), 1);
    if (c >= 'A' && c <= 'Z') return kLetters.substr(static_cast<std::size_t>(c - 'A'), 1);
    if (c >= '0' && c <= '9') return kDigits.substr(static_cast<std::size_t>(c - '0'), 1);
    return {};
}

}  // namespace varno::web
