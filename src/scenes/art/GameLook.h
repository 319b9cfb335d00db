#pragma once
// The game's widget look: its icons by sprite name, its widget animations, its slider colours.
#include "platform/ui/WidgetLook.h"
#include "scenes/art/Icons.h"

namespace varno::ui {

class GameLook final : public WidgetLook {
public:
    void sprite(UiBatch& batch, const SpriteRequest& request) override;
    bool backdrop(std::string_view sprite) const override;
    Motion motion(const Animator& animator, double now) const override;
    SliderLook slider() const override;

private:
    Icons icons_;
};

}  // namespace varno::ui
