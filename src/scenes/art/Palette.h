#pragma once
// Colours shared by several models, so that glass, tyres and lamps read the same everywhere.
#include "platform/art/Colour.h"

namespace varno::art::palette {

inline constexpr Rgb kGlass = hex(0x1c2a3a);
inline constexpr Rgb kGlassLight = hex(0x6f8fae);
inline constexpr Rgb kTyre = hex(0x1d1d20);
inline constexpr Rgb kRim = hex(0xb9bec6);
inline constexpr Rgb kChrome = hex(0xd6dbe2);
inline constexpr Rgb kBlack = hex(0x15161a);
inline constexpr Rgb kDarkGrey = hex(0x3a3d44);
inline constexpr Rgb kHeadlight = hex(0xfff6cf);
inline constexpr Rgb kTaillight = hex(0xff2a1f);
inline constexpr Rgb kIndicator = hex(0xffa21a);
inline constexpr Rgb kWhite = hex(0xf2f3f5);
inline constexpr Rgb kSkin = hex(0xe0ac84);

}  // namespace varno::art::palette
