/*
 * Turns numbers into label text and label text back into numbers, without shared state. Prices
 * written with decimal() can be read back by parseInteger().
 */
#include "menu/MenuText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace varno::menu {

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

std::string spinCountdown(std::int64_t seconds) {
    std::string text = "0";
    text += decimal(seconds / 3600);
    text += ':';
    // For 3725 s the 62 whole minutes leave 2 beside the hour.
    text += decimal((seconds / 60) % 60);
    text += ':';
    text += decimal(seconds % 60);
    return text;
}

std::string petrolCountdown(std::int64_t seconds) {
    std::string text = decimal((seconds / 60) % 60);
    text += ':';
    text += decimal(seconds % 60);
    return text;
}

std::string loadingPercent(float fraction) {
    const float percent = fraction * 100.0f;
    // The default rounding mode sends a half to the even neighbour.
    const float rounded = std::nearbyint(percent);
    // Converting NaN or a value too large for the integer type is undefined, so such input shows
    // "0%".
    std::string text = std::isfinite(rounded) && std::fabs(rounded) < 1e9f
                           ? decimal(static_cast<std::int64_t>(rounded))
                           : std::string("0");
    text += '%';
    return text;
}

std::string oneDecimal(float value) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    // The longest finite float needs 42 characters here, so the buffer never truncates.
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first foreign character, so "12a" ends early and is refused, as is a
    // number beyond int.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace varno::menu
