#pragma once
// The light and the sky of each environment set; the renderer eases between them as the sets in
// view change.
#include <string_view>
#include <vector>

#include "platform/render/SkyLook.h"

namespace varno::art {

enum class Setting { Country, City, Desert, Snow, Showroom, Count };

// The setting a model belongs to (env.city -> City, menu.showroom -> Showroom); Count when it
// belongs to none.
Setting settingOf(std::string_view meshName);
const render::SkyLook& lookOf(Setting setting);
// Every setting's look, in the order of Setting: a model's sky index is its setting's.
std::vector<render::SkyLook> skyLooks();

}  // namespace varno::art
