/*
 * Turns console values into text and back. formatValue() picks the form by the variant's type, and
 * vectors are built from formatFloat(). The parsers trim blanks and demand that the whole text is
 * used up, reporting failure by returning false.
 */
#include "platform/Value.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/StdCompat.h"

namespace varno {

std::string formatFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Plain decimals for the numbers a game shows (1000000, not 1e+06); exponents only for
    // magnitudes no counter or position reaches.
    const float magnitude = std::fabs(value);
    // Outside this range the shorter form wins: 1e9f gives "1e+09". Zero is named apart because it
    // lies below the lower bound.
    const bool plain = magnitude == 0.0f || (magnitude >= 1e-4f && magnitude < 1e9f);
    char buf[64];
    auto [end, ec] = compat::floatToChars(buf, buf + sizeof buf, value, plain);
    if (ec != std::errc()) return "nan";
    std::string out(buf, end);
    // Negative zero would otherwise show its sign.
    if (out == "-0") out = "0";
    return out;
}

namespace {
struct Formatter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return formatFloat(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const Vec2& v) const { return formatFloat(v.x) + "," + formatFloat(v.y); }
    std::string operator()(const Vec3& v) const {
        return formatFloat(v.x) + "," + formatFloat(v.y) + "," + formatFloat(v.z);
    }
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Wants exactly N numbers: a comma must follow each but the last. With N = 2, "1,2,3" fails at the
// second number because a comma is still there, and "1" fails at the first because there is none.
template <int N>
bool parseFloats(std::string_view text, float (&out)[N]) {
    for (int i = 0; i < N; ++i) {
        const auto comma = text.find(',');
        const bool last = i == N - 1;
        if (last != (comma == std::string_view::npos)) return false;
        if (!parseFloat(trim(text.substr(0, comma)), out[i])) return false;
        if (!last) text.remove_prefix(comma + 1);
    }
    return true;
}
}  // namespace

std::string formatValue(const Value& value) { return std::visit(Formatter{}, value); }

// Use `out` only after true: "12x" stores 12 and then fails on the rest, while a number too large
// for an int leaves `out` as it was.
bool parseInt(std::string_view text, int& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseFloat(std::string_view text, float& out) {
    text = trim(text);
    // from_chars takes no leading '+', so it is dropped here. "inf" and "nan" are read as numbers,
    // which lets formatFloat()'s output for them be read back.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = compat::floatFromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseBool(std::string_view text, bool& out) {
    text = trim(text);
    // The comma operator stores the value and then returns true for "understood", so "false" also
    // returns true. Case matters, and other text leaves `out` alone.
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool parseVec2(std::string_view text, Vec2& out) {
    // Read into a local first, so a text that fails halfway leaves `out` unchanged.
    float f[2];
    if (!parseFloats(text, f)) return false;
    out = {f[0], f[1]};
    return true;
}

bool parseVec3(std::string_view text, Vec3& out) {
    float f[3];
    if (!parseFloats(text, f)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

}  // namespace varno
