#pragma once
// The widget model. Widgets are components on scene objects laid out on a reference canvas of
// 1280 x 720 (RectLayout); the windowed front end scales that canvas to the window.
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {

// Where a widget sits: anchors are fractions of the parent rectangle (0,0 = bottom left),
// position is the offset of the pivot from the anchor point in canvas units.
struct RectLayout {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

class Widget : public Component {
public:
    RectLayout rect;
    Vec4 color{1.0f};
};

enum class TextAlign { Left, Center, Right };

class Label : public Widget {
    VARNO_CLASS(Label)
public:
    std::string text;
    float fontSize = 32.0f;
    TextAlign align = TextAlign::Center;
    // Rewrites the text only when it changes, so a label updated every frame allocates nothing.
    void setText(std::string_view t) {
        if (text != t) text.assign(t.data(), t.size());
    }
};

class Slider : public Widget {
    VARNO_CLASS(Slider)
public:
    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setValue(float v);  // clamped to [min, max]
    void setMinValue(float v);
    void setMaxValue(float v);
    Vec4 fillColor{0.3f, 0.8f, 0.3f, 1.0f};

private:
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Widget {
    VARNO_CLASS(Image)
public:
    Sprite sprite;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 0.0f;  // rounded panels
};

class Button;

// What a control is for, so that keys and gamepad buttons can work it without knowing what it
// calls: the steering controls, the control that starts or plays (confirm), the one that pauses
// a drive or resumes it (back), and the one that closes a panel (close).
enum class ControlRole { None, SteerLeft, SteerRight, Confirm, Back, Close };

// What a control calls: an operation of a component, by name.
struct Binding {
    Component* target = nullptr;
    std::string operation;
};

class Button : public Widget {
    VARNO_CLASS(Button)
public:
    bool interactable = true;
    Image* image = nullptr;  // the graphic that shows the button's states
    ControlRole role = ControlRole::None;
    std::vector<Binding> onDown, onUp, onClick;

    // Pointer events; a non-interactable button ignores them.
    void pointerDown();
    void pointerUp();
    void click();
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

class Grid : public Widget {
    VARNO_CLASS(Grid)
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    int columns = 0;  // 0 = as many as fit
};

// Runs every binding of a list; a binding to a missing operation is logged and skipped.
void runBindings(const std::vector<Binding>& bindings);

struct Screen {
    int width = 1280;  // pixels of the drawing surface
    int height = 720;
    // Pixels per point, the unit in which the player's pointer and widgets' rects are told (CSS
    // pixels in a browser; the desktop's window pixels are its points).
    float pixelsPerPoint = 1.0f;
};

}  // namespace varno
