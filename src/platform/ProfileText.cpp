/*
 * Turns a ProfileMap into text and back. Encoding writes the header, then a line for each key with
 * its kind, number and escaped key; decoding checks the header, cuts the text at newlines and
 * parses each line into a scratch map that replaces the caller's only once all lines have passed.
 * The key stands last on its line so that it may contain spaces, and escaping keeps newlines out
 * of it.
 */
#include "platform/ProfileText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace varno {
namespace {

constexpr std::string_view kHeader = "varno-profile 1";

// Copying the bytes keeps the exact pattern, where a decimal text could round: 1.0f gives
// 3f800000.
std::uint32_t floatBits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float bitsFloat(std::uint32_t bits) {
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void appendKey(std::string& out, std::string_view key) {
    for (const char c : key) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes;
        // as unsigned they are written as they are. A newline becomes %0A, and '%' itself %25.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
}

bool readKey(std::string_view text, std::string& key) {
    key.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x20) return false;
        if (text[i] != '%') {
            key += text[i];
            continue;
        }
        unsigned byte = 0;
        // Both digits must lie inside the text: "ab%4" has '%' at 2 and size 4, so it is refused.
        if (i + 2 >= text.size()) return false;
        const char* first = text.data() + i + 1;
        const auto [end, ec] = std::from_chars(first, first + 2, byte, 16);
        // "%4G" parses as 4 without an error, and only the end pointer shows that the second digit
        // was bad.
        if (ec != std::errc() || end != first + 2) return false;
        key += static_cast<char>(byte);
        i += 2;
    }
    // The map ignores an empty key, so it is refused here instead of vanishing unnoticed.
    return !key.empty();
}

// "i 12 coins" or "f 3f800000 speed".
bool readLine(std::string_view line, ProfileMap& into) {
    // The shortest line is "i 1 a", five characters.
    if (line.size() < 5 || line[1] != ' ') return false;
    const char kind = line[0];
    // The first space after the number ends it and later ones belong to the key: "i 12 my key"
    // gives 12 and "my key".
    const std::size_t space = line.find(' ', 2);
    if (space == std::string_view::npos) return false;
    const std::string_view number = line.substr(2, space - 2);
    std::string key;
    if (!readKey(line.substr(space + 1), key)) return false;
    if (kind == 'i') {
        int value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // 2147483648 fails through `ec`, "12x" through `end`.
        if (ec != std::errc() || end != number.data() + number.size()) return false;
        into.setInt(key, value);
        return true;
    }
    // The encoder pads to eight digits, so another length is refused, as is an unknown kind.
    if (kind == 'f' && number.size() == 8) {
        std::uint32_t bits = 0;
        const auto [end, ec] =
            std::from_chars(number.data(), number.data() + number.size(), bits, 16);
        if (ec != std::errc() || end != number.data() + number.size()) return false;
        into.setFloat(key, bitsFloat(bits));
        return true;
    }
    return false;
}

}  // namespace

std::string encodeProfile(const ProfileMap& values) {
    std::string out(kHeader);
    out += '\n';
    for (const std::string& key : values.keys()) {
        const StoredValue v = values.get(key);
        // The longest number, "i -2147483648 ", takes 14 characters and the terminator.
        char number[16];
        if (v.kind == StoredKind::Int)
            std::snprintf(number, sizeof number, "i %d ", v.i);
        else
            std::snprintf(number, sizeof number, "f %08x ", static_cast<unsigned>(floatBits(v.f)));
        out += number;
        appendKey(out, key);
        out += '\n';
    }
    return out;
}

bool decodeProfile(std::string_view text, ProfileMap& into, std::string& fault) {
    // The character after the header is tested too, or "varno-profile 12" would pass.
    if (text.substr(0, kHeader.size()) != kHeader ||
        (text.size() > kHeader.size() && text[kHeader.size()] != '\n')) {
        fault =
            "not a profile of this game (its first line is not \"" + std::string(kHeader) + "\")";
        return false;
    }
    ProfileMap read;
    std::size_t at = kHeader.size() + 1;
    for (int lineNumber = 2; at < text.size(); ++lineNumber) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            fault = "line " + std::to_string(lineNumber) + " is cut short";
            return false;
        }
        if (!readLine(text.substr(at, end - at), read)) {
            fault = "line " + std::to_string(lineNumber) + " is not a value";
            return false;
        }
        at = end + 1;
    }
    // What `into` held is replaced, not merged, and the keys read are listed in its changes().
    into = std::move(read);
    return true;
}

}  // namespace varno
