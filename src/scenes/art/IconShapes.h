#pragma once
// The small drawings icons are made of, each fitted to a square of side `size` about `c`.
#include "platform/ui/UiBatch.h"

namespace varno::ui::shapes {

Vec4 rgba(unsigned hex, float alpha = 1.0f);

void coin(UiBatch& b, const Vec2& c, float size);
void diamond(UiBatch& b, const Vec2& c, float size);
void petrol(UiBatch& b, const Vec2& c, float size);
void bolt(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void arrow(UiBatch& b, const Vec2& c, float size, float angle, const Vec4& colour);  // 0 = right
void tick(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void cross(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void play(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void pause(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void speaker(UiBatch& b, const Vec2& c, float size, bool on, const Vec4& colour);
void trophy(UiBatch& b, const Vec2& c, float size);
void medal(UiBatch& b, const Vec2& c, float size);
void share(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void gift(UiBatch& b, const Vec2& c, float size, const Vec4& paper, const Vec4& ribbon);
void home(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void power(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
void plus(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
// A cog of eight teeth with a hole, drawn in `colour` over a background of `hole`.
void gear(UiBatch& b, const Vec2& c, float size, const Vec4& colour, const Vec4& hole);
void spinArrows(UiBatch& b, const Vec2& c, float size, const Vec4& colour);
// The prize wheel's eight sectors and rim; `turn` in degrees.
void wheel(UiBatch& b, const Vec2& c, float size, float turn, float time);

// Side views of the vehicles, facing right: car index 0..4, power vehicle index 0..3.
void car(UiBatch& b, const Rect& r, int index);
void powerVehicle(UiBatch& b, const Rect& r, int index);

}  // namespace varno::ui::shapes
