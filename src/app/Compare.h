#pragma once
// The comparisons of `expect` and `until`: numbers by value (floats equal within 1e-4), vectors
// component by component, strings and bools only with == and !=.
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace varno {

bool isComparison(std::string_view op);

// False + reason when the comparison cannot be made (an unknown operator, a value of the wrong
// kind); otherwise `holds` says whether it holds.
bool compare(const Value& actual, std::string_view op, std::string_view expected, bool& holds,
             std::string& error);

}  // namespace varno
