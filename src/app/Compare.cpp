/*
 * Decides whether a value read from the game holds against the text of a script line. The type of
 * the value picks the branch and the text is parsed to fit it; text that does not parse is
 * compared with the printed value, for equality only. A false return means that no comparison
 * could be made, while one that came out false is reported through holds.
 */
#include "app/Compare.h"

#include <cmath>

namespace varno {
namespace {

constexpr double kTolerance = 1e-4;

bool numeric(double a, std::string_view op, double b, bool tolerant) {
    const double eps = tolerant ? kTolerance : 0.0;
    // The second test is for infinities: the difference of two equal ones is NaN, which no
    // tolerance accepts. Values this close count as equal for the ordering too, so with the
    // tolerance 1.00005 < 1.0001 is false and <= is true.
    const bool eq = std::abs(a - b) <= eps || a == b;
    if (op == "==") return eq;
    if (op == "!=") return !eq;
    if (op == "<") return a < b && !eq;
    if (op == "<=") return a < b || eq;
    if (op == ">") return a > b && !eq;
    return a > b || eq;  // ">="
}

}  // namespace

bool isComparison(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool compare(const Value& actual, std::string_view op, std::string_view expected, bool& holds,
             std::string& error) {
    if (!isComparison(op)) {
        error = "unknown comparison '" + std::string(op) + "'";
        return false;
    }
    const bool equality = op == "==" || op == "!=";
    if (auto* i = std::get_if<int>(&actual)) {
        int ei;
        float ef;
        // Two ints compare exactly; the tolerance comes in only when the text parses as a float
        // but not as an int.
        if (parseInt(expected, ei)) return holds = numeric(*i, op, ei, false), true;
        if (parseFloat(expected, ef)) return holds = numeric(*i, op, ef, true), true;
    } else if (auto* f = std::get_if<float>(&actual)) {
        float ef;
        if (parseFloat(expected, ef)) return holds = numeric(*f, op, ef, true), true;
    } else if (auto* v3 = std::get_if<Vec3>(&actual)) {
        Vec3 e;
        if (parseVec3(expected, e)) {
            holds = true;
            for (int k = 0; k < 3; ++k) holds = holds && numeric((*v3)[k], op, e[k], true);
            // The loop asks that all components differ, but unequal vectors need just one: (1,2,3)
            // != (1,2,4) must hold although x and y agree.
            if (op == "!=") holds = !numeric((*v3).x, "==", e.x, true) || !numeric(v3->y, "==", e.y, true) ||
                                    !numeric(v3->z, "==", e.z, true);
            return true;
        }
    } else if (auto* v2 = std::get_if<Vec2>(&actual)) {
        Vec2 e;
        if (parseVec2(expected, e)) {
            holds = numeric(v2->x, op, e.x, true) && numeric(v2->y, op, e.y, true);
            if (op == "!=") holds = !numeric(v2->x, "==", e.x, true) || !numeric(v2->y, "==", e.y, true);
            return true;
        }
    } else if (equality) {
        const bool eq = formatValue(actual) == expected;
        holds = op == "==" ? eq : !eq;
        return true;
    } else {
        error = "'" + formatValue(actual) + "' can only be compared with == or !=";
        return false;
    }
    // A number or vector against text that is not one: only equality makes sense.
    if (!equality) {
        error = "'" + std::string(expected) + "' is not a number to compare with";
        return false;
    }
    const bool eq = formatValue(actual) == expected;
    holds = op == "==" ? eq : !eq;
    return true;
}

}  // namespace varno
