#pragma once
// The standard-library pieces that the web toolchain's older libc++ lacks, in one place: where the
// library has them, these are the standard's own; elsewhere small equivalents that give the same
// results. The equivalents are always built, so tests hold them against the standard's ones.
#include <charconv>
#include <cstring>
#include <type_traits>
#include <version>
#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace varno::compat {

// The web toolchain's libc++ has its coroutine types only under std::experimental.
#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

template <class To, class From>
To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

// The shortest decimal that reads back as `value`, as std::to_chars writes it: in fixed notation
// (`fixedOnly`), or in whichever of fixed and scientific is shorter, fixed on a tie.
std::to_chars_result portableToChars(char* first, char* last, float value, bool fixedOnly);
// A float in std::from_chars's general format: no leading space or '+', no hex; out of range
// (overflow, or underflow to zero) leaves `value` as it was.
std::from_chars_result portableFromChars(const char* first, const char* last, float& value);
std::from_chars_result portableFromChars(const char* first, const char* last, double& value);

inline std::to_chars_result floatToChars(char* first, char* last, float value, bool fixedOnly) {
#if defined(__cpp_lib_to_chars)
    return fixedOnly ? std::to_chars(first, last, value, std::chars_format::fixed)
                     : std::to_chars(first, last, value);
#else
    return portableToChars(first, last, value, fixedOnly);
#endif
}

template <class Float>
std::from_chars_result floatFromChars(const char* first, const char* last, Float& value) {
    static_assert(std::is_same_v<Float, float> || std::is_same_v<Float, double>);
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return portableFromChars(first, last, value);
#endif
}

}  // namespace varno::compat
