#pragma once
// Values as the console reads and writes them.
#include <string>
#include <string_view>
#include <variant>

#include "platform/Math.h"

namespace varno {

// Null is an empty object reference; object references otherwise read as the object's name.
using Value = std::variant<std::monostate, int, float, bool, std::string, Vec2, Vec3>;

// Ints in decimal, floats in the shortest form that reads back as the same float, bools as
// true/false, vectors as "x,y,z" / "w,h", null as "null".
std::string formatValue(const Value& value);
std::string formatFloat(float value);

bool parseInt(std::string_view text, int& out);
bool parseFloat(std::string_view text, float& out);
bool parseBool(std::string_view text, bool& out);
bool parseVec2(std::string_view text, Vec2& out);
bool parseVec3(std::string_view text, Vec3& out);

}  // namespace varno
