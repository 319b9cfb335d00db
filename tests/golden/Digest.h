#pragma once
// A 64-bit FNV-1a digest over values fed in a fixed byte order, so the same values give the same
// digest on every little- or big-endian machine. Floats are fed as their exact bit patterns.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace varno::test {

class Digest {
public:
    Digest& add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            byte(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Digest& add(std::int64_t v) { return add(static_cast<std::uint64_t>(v)); }
    Digest& add(int v) { return add(static_cast<std::int64_t>(v)); }
    Digest& add(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return add(static_cast<std::uint64_t>(bits));
    }
    Digest& add(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return add(bits);
    }
    // The length first, so that "ab" + "c" and "a" + "bc" differ.
    Digest& add(std::string_view s) {
        add(static_cast<std::uint64_t>(s.size()));
        for (char c : s)
            byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    std::uint64_t value() const { return h_; }

private:
    void byte(std::uint8_t b) { h_ = (h_ ^ b) * 0x100000001b3ull; }
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace varno::test
