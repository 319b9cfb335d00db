#pragma once
// The debug log. Every line goes to spdlog (standard error) and is kept for the console's `log`
// command, which prints the lines written since it last ran.
#include <string>
#include <string_view>
#include <vector>

namespace varno::log {

void write(std::string_view line);  // a diagnostic of the game ("Full Screen ad not loaded")
void warn(std::string_view line);  // a fault the player may notice (a damaged file, a failed write)

// Lines written since the previous call, oldest first.
std::vector<std::string> takeRecent();

// Text from outside (a stored key, a damaged value) as a log may show it: printable ASCII as it
// is, every other byte as \xNN, at most `limit` bytes of it, then "...".
std::string printable(std::string_view text, std::size_t limit = 40);

// Silences standard error (tests that provoke many warnings); lines are still kept.
void setQuiet(bool quiet);

}  // namespace varno::log
