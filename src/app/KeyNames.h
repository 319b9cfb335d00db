#pragma once
// The keyboard's key names as SDL spells them ("Escape", "Left", "A", "Return", "F11",
// "Left Shift"). Names match whatever their case, as SDL's own lookup does, so a settings file
// may write "escape" or "ESCAPE".
#include <string_view>

namespace varno {

bool isKeyName(std::string_view name);
bool sameKeyName(std::string_view a, std::string_view b);

}  // namespace varno
