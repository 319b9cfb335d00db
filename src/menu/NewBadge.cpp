/*
 * Switches the badge off at start when the int stored under key is 1, the value Seen writes; an
 * empty key disables both.
 */
#include "menu/NewBadge.h"

#include "platform/Engine.h"

namespace varno {

void NewBadge::reflect(ClassBuilder<NewBadge>& c) {
    VARNO_FIELDS(c, badge, key);
    VARNO_OPS(c, Seen);
}
VARNO_REGISTER(NewBadge)

void NewBadge::start() {
    if (badge && !key.empty() && engine().store().getInt(key) == 1) badge->setActive(false);
}

void NewBadge::Seen() {
    if (!key.empty()) engine().store().setInt(key, 1);
}

}  // namespace varno
