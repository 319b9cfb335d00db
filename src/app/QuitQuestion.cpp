/*
 * Draws the question over the whole canvas and turns pointer events into an answer. Painting and
 * hit testing take the button rectangles from the same function, so what is drawn is what can be
 * pressed. Either way of answering, by pointer or directly, ends in answer(), which closes the
 * question and forgets the press.
 */
#include "app/QuitQuestion.h"

#include "scenes/art/IconShapes.h"

namespace varno::ui {
namespace {

using shapes::rgba;

constexpr Vec2 kPanel{560.0f, 280.0f};
constexpr Vec2 kButton{220.0f, 76.0f};

Rect centred(const Vec2& c, const Vec2& size) {
    return Rect{c - size * 0.5f, c + size * 0.5f};
}

}  // namespace

// Measured from the canvas centre, QUIT spans x from -240 to -20 and PLAY ON from 20 to 240, which
// leaves 40 units between them.
Rect QuitQuestion::button(const Canvas& canvas, int choice) {
    const Vec2 c = canvas.rect().centre();
    const float x = choice == kQuit ? -130.0f : 130.0f;
    return centred(c + Vec2(x, -60.0f), kButton);
}

QuitQuestion::Answer QuitQuestion::pointer(const Canvas& canvas, const Vec2& point, bool down) {
    int on = kNone;
    for (int choice : {kQuit, kStay})
        if (button(canvas, choice).contains(point)) on = choice;
    if (down) {
        pressed_ = on;
        return Answer::None;
    }
    // Needs press and release on the same button; the test for kNone keeps a press and release
    // both outside the buttons from counting as a match.
    const bool clicked = on != kNone && pressed_ == on;
    pressed_ = kNone;
    return clicked ? answer(on == kQuit) : Answer::None;
}

QuitQuestion::Answer QuitQuestion::answer(bool quit) {
    open_ = false;
    pressed_ = kNone;
    return quit ? Answer::Quit : Answer::Stay;
}

void QuitQuestion::paint(const Canvas& canvas, UiBatch& b) const {
    if (!open_) return;
    const Rect all = canvas.rect();
    const Vec2 c = all.centre();
    // Painted from back to front: the dimmed canvas, the panel's shadow, the panel, then the title
    // and buttons.
    b.box(all, rgba(0x000000, 0.6f));
    b.box(centred(c + Vec2(6.0f, -8.0f), kPanel), rgba(0x000000, 0.4f),
          {.radius = 28.0f, .softness = 12.0f});
    b.gradientBox(centred(c, kPanel), rgba(0x2a3f8f), rgba(0x18245a), {.radius = 28.0f});
    b.text("LEAVE THE GAME?", centred(c + Vec2(0.0f, 70.0f), Vec2(480.0f, 60.0f)), 44.0f,
           TextAlign::Center, rgba(0xffffff));
    const struct {
        int choice;
        unsigned top, bottom;
        const char* text;
    } kButtons[] = {{kQuit, 0xff7a4a, 0xd8402a, "QUIT"}, {kStay, 0x5fe06a, 0x1f9a3a, "PLAY ON"}};
    for (const auto& k : kButtons) {
        const Rect r = button(canvas, k.choice);
        b.gradientBox(r, rgba(k.top), rgba(k.bottom), {.radius = 20.0f});
        b.text(k.text, r, 34.0f, TextAlign::Center, rgba(0xffffff));
    }
}

}  // namespace varno::ui
