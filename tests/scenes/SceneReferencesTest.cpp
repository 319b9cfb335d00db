// Both scenes, played through loads and copies, leave no reflected reference where it must not
// be: no survivor of an unload points into the freed scene, no copy into its template.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ReferenceAudit.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {

using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kMostFrames = 60000;

TEST(SceneReferences, PlayingBothScenesLeavesNoStrayReference) {
    log::setQuiet(true);
    const bool wasEnabled = audit::setEnabled(true);
    log::takeRecent();
    std::vector<std::string> stray;
    auto collect = [&stray] {
        for (const std::string& line : log::takeRecent())
            if (line.starts_with("stray reference: ")) stray.push_back(line);
    };
    {
        Engine engine;
        registerScenes(engine);
        Autopilot pilot(engine, 7);
        engine.loadScene(kMenuScene);
        // Menu, drives with their pools of copies, replays (gameplay to gameplay) and the way
        // home (gameplay to menu).
        auto enough = [&pilot] {
            const Autopilot::Tally t = pilot.tally();
            return t.drives >= 3 && t.results >= 2 && t.menus >= 2;
        };
        for (long frame = 0; frame < kMostFrames && !enough(); ++frame) {
            pilot.beforeFrame();
            engine.frame(kFrame);
            collect();
        }
        EXPECT_TRUE(enough()) << "the autopilot did not get through the scenes";
        EXPECT_GE(engine.sceneLoads(), 4);
        engine.loadScene(kMenuScene);
        engine.loadScene(kMenuScene);
        collect();
    }
    audit::setEnabled(wasEnabled);
    log::setQuiet(false);
    EXPECT_THAT(stray, IsEmpty());
}

}  // namespace
}  // namespace varno
