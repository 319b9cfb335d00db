/*
 * Fills the note from the stored level each time it is enabled, so the new level must be stored
 * before that. The shade is shown and hidden together with the note.
 */
#include "missions/LevelUpNote.h"

#include <array>

#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {
namespace {

// The levels from which the drive's power vehicle changes.
struct Unlock {
    int level;
    const char* vehicle;
};
constexpr std::array<Unlock, 3> kUnlocks = {{{9, "TANK"}, {14, "BIKE"}, {19, "JET"}}};

}  // namespace

std::string levelUpReward(int level) {
    // Relies on kUnlocks rising by level. Level 9 announces the TANK; level 10 passes that entry
    // and names the BIKE at level 14; level 20 passes all three and gets the plain text.
    for (const Unlock& u : kUnlocks) {
        if (level == u.level) return std::string("New power vehicle: ") + u.vehicle;
        if (level < u.level)
            return std::string("Gift unlocked! The ") + u.vehicle + " comes at level " +
                   std::to_string(u.level);
    }
    return "Gift unlocked!";
}

void LevelUpNote::reflect(ClassBuilder<LevelUpNote>& c) {
    VARNO_FIELDS(c, shade, level, reward);
}
VARNO_REGISTER(LevelUpNote)

void LevelUpNote::onEnable() {
    const int reached = engine().store().getInt(keys::Level);
    if (level) level->setText("LEVEL " + std::to_string(reached));
    if (reward) reward->setText(levelUpReward(reached));
    if (shade) shade->setActive(true);
}

void LevelUpNote::onDisable() {
    if (shade) shade->setActive(false);
}

}  // namespace varno
