#pragma once
// What animation states mean for widgets, as a move, a scale, a turn and an opacity about the
// widget's centre:
//   "checkpointanim", "more2anim"  a banner or hint: drops in, holds, fades; hidden otherwise
//   "showmission"                  a pop with a bounce
//   "showmissionnormal"            slides in from the left
//   flag "spin"                    wobbles while set (the wheel button while spins are left)
//   any other state                a short pop when played
// A controller never played and without flags hides its widget until its first state.
#include "platform/ui/WidgetLook.h"

namespace varno::ui {

// `now` is the real clock the animator's playedAt() uses.
Motion motionOf(const Animator& animator, double now);

// How long a banner state stays on screen.
inline constexpr float kBannerSeconds = 2.2f;

}  // namespace varno::ui
