#pragma once
// The Profile's values as one text, the form in which a store without files (the browser's
// storage) keeps the whole profile under one key, so that one write stores it whole:
//   varno-profile 1
//   i <decimal int> <key>
//   f <8 hex digits: the float's bits> <key>
// one value a line in key order. Floats keep their exact bits (NaN and -0 included). In a key, '%'
// and the bytes below 0x20 are written as %XX.
#include <string>
#include <string_view>

#include "platform/ProfileMap.h"

namespace varno {

std::string encodeProfile(const ProfileMap& values);

// Reads a text written by encodeProfile. False with the fault (which line, what is wrong) when the
// text is not a whole profile of this form; `into` is then left untouched.
bool decodeProfile(std::string_view text, ProfileMap& into, std::string& fault);

}  // namespace varno
