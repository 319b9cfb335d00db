#pragma once
// The first-visit initialisation the menu runs at set-up on a fresh Profile.
#include "platform/ProfileStore.h"

namespace varno {

// True while "FisrtTimeVisit" reads 0.
bool needsFirstVisit(const ProfileStore& store);

// Writes the first-visit defaults in their fixed order, ending with "FisrtTimeVisit" = 1 and
// "MissionCount" = 1. Keys not written here keep reading 0.
void writeFirstVisitDefaults(ProfileStore& store);

}  // namespace varno
