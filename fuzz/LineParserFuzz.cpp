// The console's line parser on any bytes. Beyond not crashing: quoting every word it found and
// parsing the result again gives back the same words (quotes never leak into a word).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/LineParser.h"

namespace {

std::string requoted(const varno::ParsedLine& line) {
    std::string text;
    for (const std::string& word : line.words)
        text += (text.empty() ? "\"" : " \"") + word + "\"";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    varno::ParsedLine parsed;
    std::string error;
    if (!varno::parseLine(line, parsed, error) || parsed.skip) return 0;
    if (parsed.words.empty()) std::abort();  // a line that is not skipped has a command
    for (const std::string& word : parsed.words)
        if (word.find('"') != std::string::npos) std::abort();

    varno::ParsedLine again;
    if (!varno::parseLine(requoted(parsed), again, error) || again.words != parsed.words)
        std::abort();
    return 0;
}
