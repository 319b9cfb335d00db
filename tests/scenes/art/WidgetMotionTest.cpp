// What animation states do to widgets and to 3D objects, by the time since they were played.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "scenes/art/ModelMotion.h"
#include "scenes/art/UiMotion.h"

namespace varno {
namespace {

// One engine with one animated object, whose states the tests play at chosen times.
class AnimationStates : public ::testing::Test {
protected:
    AnimationStates() : animator(engine.createObject("Banner").addComponent<Animator>()) {}
    // Plays a state at the engine's real time `at`.
    void playAt(double at, const char* state) {
        // The clock is set before play because the state takes its start from it. Motions are then
        // asked for at absolute times: after playAt(10.0), asking at 11.0 means one second in.
        engine.time().realtime = at;
        animator.play(state);
    }
    // Declared before animator, whose initialiser creates an object in it. Members are built in
    // this order, so swapping the two would use an engine that does not exist yet.
    Engine engine;
    Animator& animator;
};

TEST_F(AnimationStates, ABannerShowsOnlyWhileItsStatePlays) {
    EXPECT_TRUE(ui::motionOf(animator, 0.0).hidden) << "never played";
    playAt(10.0, "checkpointanim");
    const ui::Motion start = ui::motionOf(animator, 10.0);
    EXPECT_FALSE(start.hidden);
    EXPECT_GT(start.offset.y, 50.0f) << "drops in from above";
    const ui::Motion held = ui::motionOf(animator, 11.0);
    EXPECT_NEAR(held.alpha, 1.0f, 1e-4f);
    EXPECT_NEAR(held.offset.y, 0.0f, 1e-3f);
    // The fade ends together with the banner: a tenth of a second before kBannerSeconds the alpha
    // is already below half, and just after it the widget is hidden.
    EXPECT_LT(ui::motionOf(animator, 10.0 + ui::kBannerSeconds - 0.1).alpha, 0.5f) << "fading";
    EXPECT_TRUE(ui::motionOf(animator, 10.0 + ui::kBannerSeconds + 0.01).hidden);
    playAt(20.0, "more2anim");
    EXPECT_FALSE(ui::motionOf(animator, 20.5).hidden) << "the energy message is a banner too";
}

TEST_F(AnimationStates, PanelsStayAndAFlagKeepsTheWheelButtonMoving) {
    playAt(5.0, "showmissionnormal");
    EXPECT_LT(ui::motionOf(animator, 5.0).offset.x, -100.0f) << "slides in from the left";
    EXPECT_EQ(ui::motionOf(animator, 7.0).offset, Vec2(0.0f));
    playAt(8.0, "showmission");
    // Played at 8.0, so this is 0.4 seconds in, near the swell; two seconds in, the scale has
    // settled back to 1.
    EXPECT_GT(ui::motionOf(animator, 8.4).scale, 1.05f) << "pops";
    EXPECT_NEAR(ui::motionOf(animator, 10.0).scale, 1.0f, 1e-3f);

    Animator& wheel = engine.createObject("Wheel").addComponent<Animator>();
    // Setting a flag, even to false, is enough to change the kind of controller. The banner above,
    // with no flag and nothing played, was hidden.
    wheel.setBool("spin", false);
    EXPECT_FALSE(ui::motionOf(wheel, 3.0).hidden) << "a controller with flags is never a banner";
    EXPECT_EQ(ui::motionOf(wheel, 3.0).turn, 0.0f);
    wheel.setBool("spin", true);
    EXPECT_NE(ui::motionOf(wheel, 3.0).turn, 0.0f);
}

TEST_F(AnimationStates, TheCarBodyLeansIntoASlideAndComesBack) {
    render::ModelMotion motion;
    animator.setBool("rightlong", true);
    const auto lean = [&](int frames) {
        // Each frame moves the lean a little further, and motion keeps the pose between calls. The
        // first call runs 60 frames, one second; the second goes on from there for two seconds to
        // come back upright.
        glm::mat4 m(1.0f);
        for (int i = 0; i < frames; ++i) {
            motion.beginFrame(0.0, 0.0, 1.0f / 60.0f, 1);
            m = motion.local(animator);
        }
        // The zero in the last place makes this a direction, so only the rotation counts and any
        // shift of the body drops out.
        return Vec3(m * glm::vec4(0, 1, 0, 0)).x;  // where the body's up points
    };
    const float leaning = lean(60);
    EXPECT_LT(leaning, -0.1f) << "a slide to the right leans the body out, to the left";
    animator.setBool("rightlong", false);
    EXPECT_NEAR(lean(120), 0.0f, 1e-3f);
}

TEST_F(AnimationStates, TheHelicopterFliesInFromHighBehind) {
    render::ModelMotion motion;
    playAt(3.0, "helicome");
    // The first argument is the same clock as playAt, so the flight starts here. The frame time is
    // zero throughout: the position follows from the time since play, not from steps added up.
    motion.beginFrame(3.0, 0.0, 0.0f, 1);
    const Vec3 start(motion.local(animator)[3]);
    EXPECT_GT(start.y, 5.0f);
    EXPECT_LT(start.z, -10.0f);
    motion.beginFrame(10.0, 0.0, 0.0f, 1);
    EXPECT_NEAR(glm::length(Vec3(motion.local(animator)[3])), 0.0f, 1e-3f) << "arrived";
}

}  // namespace
}  // namespace varno
