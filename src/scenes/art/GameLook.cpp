/*
 * Answers the widget system's questions about looks, passing sprites to the icon painters and
 * animations to the shared motion code.
 */
#include "scenes/art/GameLook.h"

#include "scenes/art/UiMotion.h"

namespace varno::ui {

void GameLook::sprite(UiBatch& batch, const SpriteRequest& request) {
    icons_.draw(batch, request);
}

// An unnamed sprite counts too; Icons draws it as a plain box.
bool GameLook::backdrop(std::string_view sprite) const {
    return sprite.empty() || sprite == "loading.backdrop";
}

Motion GameLook::motion(const Animator& animator, double now) const {
    return motionOf(animator, now);
}

SliderLook GameLook::slider() const {
    return SliderLook{Vec4(0.04f, 0.06f, 0.13f, 0.7f), Vec4(1.0f, 1.0f, 1.0f, 0.35f)};
}

}  // namespace varno::ui
