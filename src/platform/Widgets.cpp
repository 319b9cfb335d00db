#include "platform/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace varno {

void Label::reflect(ClassBuilder<Label>& c) {
    VARNO_FIELDS(c, text, fontSize);
}
VARNO_REGISTER(Label)

void Slider::reflect(ClassBuilder<Slider>& c) {
    auto prop = [&c](const char* name, float (Slider::*get)() const, void (Slider::*set)(float)) {
        c.property(name, [get, set](Slider& s) {
            return Node::leaf([&s, get] { return Value((s.*get)()); },
                              [&s, set](std::string_view text, std::string& error) {
                                  float v;
                                  if (!parseFloat(text, v)) {
                                      error = "'" + std::string(text) + "' is not a number";
                                      return false;
                                  }
                                  (s.*set)(v);
                                  return true;
                              });
        });
    };
    prop("value", &Slider::value, &Slider::setValue);
    prop("min", &Slider::minValue, &Slider::setMinValue);
    prop("max", &Slider::maxValue, &Slider::setMaxValue);
}
VARNO_REGISTER(Slider)

void Slider::setValue(float v) {
    if (std::isnan(v)) return;
    value_ = std::clamp(v, min_, std::max(min_, max_));
}
void Slider::setMinValue(float v) {
    min_ = v;
    setValue(value_);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
}

void Image::reflect(ClassBuilder<Image>& c) {
    VARNO_FIELDS(c, sprite, fillAmount);
}
VARNO_REGISTER(Image)

namespace {
void remapTargets(std::vector<Binding>& bindings, const Remapper& map) {
    for (Binding& b : bindings) b.target = map.component(b.target);
}
}  // namespace

// Bindings are no console fields, but a copied button must call the copies in its own tree.
void Button::reflect(ClassBuilder<Button>& c) {
    VARNO_FIELDS(c, interactable, image);
    c.remapHook("onDown", [](Button& b, const Remapper& map) { remapTargets(b.onDown, map); });
    c.remapHook("onUp", [](Button& b, const Remapper& map) { remapTargets(b.onUp, map); });
    c.remapHook("onClick", [](Button& b, const Remapper& map) { remapTargets(b.onClick, map); });
}
VARNO_REGISTER(Button)

void Grid::reflect(ClassBuilder<Grid>& c) {
    VARNO_FIELDS(c, cellSize);
}
VARNO_REGISTER(Grid)

// By index and by copy: an operation may change the list it was called from.
void runBindings(const std::vector<Binding>& bindings) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding b = bindings[i];
        if (!b.target) continue;
        const OpInfo* op = b.target->classInfo().findOp(b.operation);
        if (!op) {
            log::warn("control calls unknown operation " + b.target->classInfo().name + "." +
                      b.operation);
            continue;
        }
        Value result;
        std::string error;
        op->call(*b.target, {}, result, error);
    }
}

// The scope keeps this button (and the rest of the scene) in place while its bindings run: a
// binding that loads a scene or removes objects has that done once they return.
void Button::pointerDown() {
    if (!interactable) return;
    Engine::CallScope scope(engine());
    pressed_ = true;
    runBindings(onDown);
}

void Button::pointerUp() {
    if (!interactable) return;
    Engine::CallScope scope(engine());
    pressed_ = false;
    runBindings(onUp);
}

void Button::click() {
    if (!interactable) return;
    Engine::CallScope scope(engine());
    runBindings(onClick);
}

}  // namespace varno
