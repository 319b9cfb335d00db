#pragma once
// What animation states mean for widgets, as a move, a scale, a turn and an opacity about the
// widget's centre:
//   "checkpointanim", "more2anim"  a banner or hint: drops in, holds, fades; hidden otherwise
//   "showmission"                  a pop with a bounce
//   "showmissionnormal"            slides in from the left
//   "shake"                        shakes side to side, then rests (a purchase refused)
//   "blink"                        blinks and swells a little, then rests (a short balance)
//   flag "spin"                    wobbles while set (the wheel button while spins are left)
//   any other state                a short pop when played
// A controller never played and without flags hides its widget until its first state; a widget
// that only moves on a hint carries the flag "steady" (either value) to be shown before it.
#include "platform/ui/WidgetLook.h"

namespace varno::ui {

// `now` is the real clock the animator's playedAt() uses.
Motion motionOf(const Animator& animator, double now);

// How long a banner state stays on screen.
inline constexpr float kBannerSeconds = 2.2f;
// How long the purchase hints last.
inline constexpr float kShakeSeconds = 0.5f;
inline constexpr float kBlinkSeconds = 1.0f;

}  // namespace varno::ui
