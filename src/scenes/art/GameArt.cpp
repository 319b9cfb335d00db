/*
 * Gathers the built models, the skies and newly made objects for model motion, widget look and
 * sound into one set for the caller.
 */
#include "scenes/art/GameArt.h"

#include "scenes/art/ClipSynth.h"
#include "scenes/art/GameLook.h"
#include "scenes/art/GameModels.h"
#include "scenes/art/ModelMotion.h"
#include "scenes/art/SkyLooks.h"

namespace varno::art {

ArtSet gameArt() {
    return ArtSet{gameModels(), skyLooks(), std::make_unique<render::ModelMotion>(),
                  std::make_unique<ui::GameLook>(), std::make_unique<audio::SynthesisedClips>()};
}

}  // namespace varno::art
