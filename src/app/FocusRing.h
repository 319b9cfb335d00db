#pragma once
// The keyboard's focus made visible: a bright ring round the control it is on, drawn over the
// interface where the painter last placed that control.
#include <vector>

#include "platform/ui/UiBatch.h"
#include "platform/ui/WidgetPainter.h"

namespace varno::ui {

// Nothing is drawn for a null control or one the painter did not draw.
void paintFocusRing(UiBatch& batch, const std::vector<HitTarget>& targets,
                    const GameObject* focused);

}  // namespace varno::ui
