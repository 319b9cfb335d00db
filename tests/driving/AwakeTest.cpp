/*
 * Opens the drive scene and checks that the audio source on the multiplayer manager's object plays
 * at a volume of 0.2.
 */
#include "driving/DriveFixture.h"
#include "platform/Audio.h"
#include "services/MultiplayerManager.h"

namespace varno::test {
namespace {

class CarAwakeTest : public DriveFixture {};

TEST_F(CarAwakeTest, DriveTurnsTheGameServicesMusicDown) {
    openScene();
    MultiplayerManager* services = MultiplayerManager::Instance();
    ASSERT_NE(services, nullptr);
    auto* music = services->gameObject().getComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
}

}  // namespace
}  // namespace varno::test
