#pragma once
// Everything a game hands its renderer and its audio player to draw and play: models by name,
// the sky looks they vote for, what animation states do to models and widgets, the widgets'
// pictures, and sound clips by name. Built once by the game; the back ends only read it.
#include <memory>
#include <vector>

#include "platform/art/ModelSet.h"
#include "platform/art/SoundClip.h"
#include "platform/render/ModelPose.h"
#include "platform/render/SkyLook.h"
#include "platform/ui/WidgetLook.h"

namespace varno::art {

struct ArtSet {
    ModelSet models;
    std::vector<render::SkyLook> skies;  // ModelArt::sky indexes these; the first shows at start
    std::unique_ptr<render::ModelPose> poses;
    std::unique_ptr<ui::WidgetLook> widgets;
    std::unique_ptr<audio::ClipSource> clips;
};

}  // namespace varno::art
