#pragma once
// Remembers across launches that the player has seen what a "NEW" badge points at: once the
// control it sits on has been used, the badge no longer appears at the menu's set-up. It keeps
// its own Profile key, outside the game's table of keys; within a visit the menu's rules decide
// when the badge goes.
#include <string>

#include "platform/Component.h"

namespace varno {

class NewBadge : public Behaviour {
    VARNO_CLASS(NewBadge)
public:
    GameObject* badge = nullptr;
    std::string key;  // Profile int, 1 once seen

    void start() override;
    void Seen();  // bound to the control the badge sits on
};

}  // namespace varno
