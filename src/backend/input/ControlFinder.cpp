/*
 * Finds buttons by the operation names in their bindings instead of by object name. The steering
 * and confirm lookups walk the engine's object list and stop at the first usable button that
 * matches; the back lookup walks the drawn targets instead. A lookup with no match returns null,
 * and the pointer it does return is not kept here, so the caller must watch for the button going
 * away.
 */
#include "backend/input/ControlFinder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/Engine.h"

namespace varno::input {
namespace {

// The name must match exactly, case included, and a binding without a target does not count.
bool binds(const std::vector<Binding>& list, std::string_view operation) {
    for (const Binding& b : list)
        if (b.target && b.operation == operation) return true;
    return false;
}

// Matches anywhere inside the text, whatever the case: "OnPauseGame" contains "pause".
bool containsWord(std::string_view text, std::string_view word) {
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    return it != text.end();
}

bool isBackOperation(std::string_view operation) {
    static constexpr std::array<std::string_view, 4> kWords = {"pause", "resume", "back", "close"};
    for (std::string_view w : kWords)
        if (containsWord(operation, w)) return true;
    return false;
}

bool usable(const Button* b) {
    return b && b->interactable && b->gameObject().activeInHierarchy() &&
           !b->gameObject().destroyed();
}

template <class Test>
Button* firstButton(Engine& engine, Test test) {
    for (GameObject* o : engine.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        Button* b = o->getComponent<Button>();
        if (usable(b) && test(*b)) return b;
    }
    return nullptr;
}

}  // namespace

Button* steeringControl(Engine& engine, Steer side) {
    const std::string_view op = side == Steer::Left ? "LeftPress" : "RightPress";
    return firstButton(engine, [op](const Button& b) { return binds(b.onDown, op); });
}

Button* confirmControl(Engine& engine) {
    return firstButton(engine, [](const Button& b) {
        return binds(b.onClick, "TaptoStart") || binds(b.onClick, "PlayButton");
    });
}

Button* backControl(const std::vector<ui::HitTarget>& drawn) {
    // Going backwards meets the target drawn last, the one on top, first.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Button* b = it->object->getComponent<Button>();
        if (!usable(b)) continue;
        for (const Binding& binding : b->onClick)
            if (binding.target && isBackOperation(binding.operation)) return b;
    }
    return nullptr;
}

}  // namespace varno::input
