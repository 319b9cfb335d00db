#pragma once
// A float's bits and a float from bits, so that tests can write down zeros and NaNs of each sign
// and compare answers to the bit; and whether two values (a rotation, a vector) are the same to
// the bit.
#include <cstdint>
#include <cstring>

namespace varno::test {

inline float withBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

inline std::uint32_t bitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

template <class T>
bool sameMemory(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace varno::test
