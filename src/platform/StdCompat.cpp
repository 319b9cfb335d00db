/*
 * Converts floats to text, and text to floats or doubles, through the C library, matching
 * std::to_chars and std::from_chars. Writing tries growing precisions until the text reads back as
 * the same float. Reading first scans the range by from_chars's grammar, then hands only that
 * prefix to strtof or strtod, which alone would also take leading spaces, '+' and hex.
 */
#include "platform/StdCompat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace varno::compat {
namespace {

// printf and strtof round correctly (glibc, and the web toolchain's musl), so the fewest digits
// that read back, correctly rounded, are exactly std::to_chars's shortest form.
constexpr int kBuffer = 160;  // the smallest subnormal float needs 45 fraction digits in fixed

// Stops at the first precision whose text reads back equal: 0.1f fails as "0" and passes as "0.1".
// The value must be finite, since a NaN equals nothing and would run on to maxDigits.
int shortest(char (&buf)[kBuffer], float value, const char* format, int maxDigits) {
    int n = 0;
    for (int digits = 0; digits <= maxDigits; ++digits) {
        n = std::snprintf(buf, kBuffer, format, digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return n;
}

bool startsWithWord(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word)
        if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    return true;
}

const char* skipDigits(const char* p, const char* last) {
    while (p != last && std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

// The end of the longest prefix std::from_chars reads as a number or infinity, or null.
const char* scanNumber(const char* p, const char* last) {
    // The longer word goes first, or "infinity" would end after its "inf".
    if (startsWithWord(p, last, "infinity")) return p + 8;
    if (startsWithWord(p, last, "inf")) return p + 3;
    const char* begin = p;
    p = skipDigits(p, last);
    bool digits = p != begin;
    if (p != last && *p == '.') {
        const char* fraction = p + 1;
        p = skipDigits(fraction, last);
        digits = digits || p != fraction;
    }
    if (!digits) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        const char* end = skipDigits(e, last);
        // An exponent counts only with a digit in it: "1e+" ends after the "1".
        if (end != e) p = end;
    }
    return p;
}

// "nan" with an optional "(chars)" payload, as std::from_chars reads it.
const char* scanNan(const char* p, const char* last) {
    if (!startsWithWord(p, last, "nan")) return nullptr;
    p += 3;
    const char* q = p;
    if (q == last || *q != '(') return p;
    for (++q; q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_'); ++q) {
    }
    return q != last && *q == ')' ? q + 1 : p;
}

// Stops at the exponent, whose digits say nothing about zero: "0e5" is a true zero, "1e-60" a
// float that underflowed.
bool hasNonZeroDigit(const char* p, const char* end) {
    for (; p != end && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '1' && *p <= '9') return true;
    return false;
}

}  // namespace

std::to_chars_result portableToChars(char* first, char* last, float value, bool fixedOnly) {
    char fixed[kBuffer];
    char scientific[kBuffer];
    int n = 0;
    const char* text = fixed;
    if (!std::isfinite(value)) {
        n = std::snprintf(fixed, kBuffer, "%g", static_cast<double>(value));
    } else {
        n = shortest(fixed, value, "%.*f", kBuffer - 50);
        if (!fixedOnly) {
            // Eight digits after the point make nine significant ones, enough to tell any two
            // floats apart. 100000 becomes "1e+05", 5 characters against 6, while 1000 stays
            // fixed.
            const int s = shortest(scientific, value, "%.*e", 8);
            if (s < n) text = scientific, n = s;
        }
    }
    if (n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
}

namespace {

// The unnamed argument only picks the overload. Reading a float through strtod would round twice.
float parse(const std::string& text, float) { return std::strtof(text.c_str(), nullptr); }
double parse(const std::string& text, double) { return std::strtod(text.c_str(), nullptr); }

template <class Float>
std::from_chars_result fromChars(const char* first, const char* last, Float& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* end = scanNan(p, last);
    if (!end) end = scanNumber(p, last);
    if (!end) return {first, std::errc::invalid_argument};
    // The copy ends the text with the null that strtof needs and keeps it from reading past `end`.
    const Float parsed = parse(std::string(first, end), Float{});
    // An infinity that was not spelled out is an overflow, as "1e39" is for a float. `p` is
    // already past the sign, so "-inf" counts as spelled out.
    const bool overflow = std::isinf(parsed) && !startsWithWord(p, last, "inf");
    const bool underflow = parsed == Float{0} && hasNonZeroDigit(p, end);
    if (overflow || underflow) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

}  // namespace

std::from_chars_result portableFromChars(const char* first, const char* last, float& value) {
    return fromChars(first, last, value);
}

std::from_chars_result portableFromChars(const char* first, const char* last, double& value) {
    return fromChars(first, last, value);
}

}  // namespace varno::compat
