#pragma once
// The menu's label texts: balances, countdowns, loading percent and stat levels. Short texts fit
// the string's own buffer, so writing them each frame touches no heap.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varno::menu {

// Plain decimal, no separators or leading zeros.
std::string decimal(std::int64_t value);

// Free-spin countdown: "0" then hours, minutes and seconds, each without leading zeros
// (14399 s gives "03:59:59", 3725 s gives "01:2:5").
std::string spinCountdown(std::int64_t seconds);

// Petrol countdown: minutes within the hour and seconds, without leading zeros (900 s gives
// "15:0", 65 s gives "1:5").
std::string petrolCountdown(std::int64_t seconds);

// Loading percent of a fraction: fraction x 100 rounded to the nearest whole number, a half to
// the even neighbour, then "%" (0.565 gives "56%", 0.575 gives "58%").
std::string loadingPercent(float fraction);

// A stat or duration level with one digit after the decimal point ("0.8" for 0.80000007).
std::string oneDecimal(float value);

// The integer a price label holds; empty when the text is not a plain decimal integer.
std::optional<int> parseInteger(std::string_view text);

}  // namespace varno::menu
