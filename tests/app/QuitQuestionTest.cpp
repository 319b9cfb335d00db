// The question before the game closes, routed as the window routes input: it blocks the game
// under it, and QUIT (pointer, Enter, south) or PLAY ON (pointer, Esc, east) answer it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowInput.h"
#include "support/GameFixture.h"

namespace varno::test {
namespace {

class QuitQuestionTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run("profile clear\nscene 0\nstep 2");
        fresh();
    }
    // A window's overlays and input as at start; the question is laid out on the canvas last
    // painted.
    void fresh() {
        input.reset();
        overlays.emplace(true);
        input.emplace(*engine, *overlays, KeyBindings{}, false);
        overlays->paint(*engine, canvas, batch, {});
    }
    // A pixel (top-left origin) at a canvas point of the 1280x720 reference.
    static Vec2 pixel(float x, float y) { return Vec2(x, 720.0f - y); }
    void tapAt(const Vec2& p) {
        input->pointer({PointerEvent::Kind::Down, 0, p});
        input->pointer({PointerEvent::Kind::Up, 0, p});
    }

    ui::Canvas canvas = ui::Canvas::fit(1280, 720);
    ui::UiBatch batch;
    std::optional<ui::Overlays> overlays;
    std::optional<WindowInput> input;
};

TEST_F(QuitQuestionTest, EachAnswerDoesWhatItSays) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool quits;
    };
    const std::vector<Case> cases = {
        {"QUIT pressed", [this] { tapAt(pixel(510, 300)); }, true},
        {"Enter",
         [this] {
             input->key({"Return", true});
         },
         true},
        {"south button",
         [this] {
             input->pad({PadButton::South, true});
         },
         true},
        {"PLAY ON pressed", [this] { tapAt(pixel(770, 300)); }, false},
        {"Esc",
         [this] {
             input->key({"Escape", true});
         },
         false},
        {"east button",
         [this] {
             input->pad({PadButton::East, true});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->quitRequested = false;
        fresh();
        overlays->askQuit();
        EXPECT_TRUE(overlays->blocking(*engine));
        c.answer();
        EXPECT_FALSE(overlays->blocking(*engine)) << "the question is answered";
        EXPECT_EQ(engine->quitRequested, c.quits);
        EXPECT_EQ(overlays->quitConfirmed(), c.quits);
    }
}

TEST_F(QuitQuestionTest, APressBesideTheButtonsOrDraggedOffThemAnswersNothing) {
    overlays->askQuit();
    tapAt(pixel(640, 500));
    input->pointer({PointerEvent::Kind::Down, 0, pixel(510, 300)});
    input->pointer({PointerEvent::Kind::Up, 0, pixel(770, 300)});
    EXPECT_TRUE(overlays->blocking(*engine));
    EXPECT_FALSE(engine->quitRequested);
    batch.clear();
    overlays->paint(*engine, canvas, batch, {});
    EXPECT_GT(batch.vertices().size(), 0u) << "the question is drawn while open";
}

}  // namespace
}  // namespace varno::test
