// The widget painter draws what the look it is handed says: each sprite's picture in drawing
// order, backdrops that hide what is under them, and the look's motion of animated widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/WidgetPainter.h"

namespace varno::ui {
namespace {

// Draws one plain box per sprite and records what it was asked; "cover" is its only backdrop,
// and an animated widget gets the motion set here.
class RecordingLook final : public WidgetLook {
public:
    void sprite(UiBatch& batch, const SpriteRequest& r) override {
        asked.emplace_back(r.name);
        tints.push_back(r.tint);
        batch.box(r.rect, r.tint);
    }
    bool backdrop(std::string_view sprite) const override { return sprite == "cover"; }
    Motion motion(const Animator&, double) const override { return animated; }
    SliderLook slider() const override { return {}; }

    std::vector<std::string> asked;
    std::vector<Vec4> tints;
    Motion animated;
};

class WidgetPainting : public ::testing::Test {
protected:
    Image& picture(const char* sprite, Vec2 size = Vec2(200.0f, 100.0f),
                   GameObject* parent = nullptr) {
        Image& image = engine.createObject(sprite, parent).addComponent<Image>();
        image.sprite.name = sprite;
        image.rect.size = size;
        return image;
    }
    void paint() {
        batch.clear();
        painter.paint(engine, Canvas::fit(1280, 720), batch);
    }

    Engine engine;
    RecordingLook look;
    WidgetPainter painter{look};
    UiBatch batch;
};

TEST_F(WidgetPainting, EverySpriteIsAskedOfTheLookParentsFirst) {
    Image& panel = picture("panel");
    picture("icon", Vec2(50.0f), &panel.gameObject());
    picture("other");
    panel.color = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    paint();
    EXPECT_EQ(look.asked, (std::vector<std::string>{"panel", "icon", "other"}));
    EXPECT_EQ(look.tints.front(), panel.color) << "the image's own colour is the tint";
    EXPECT_EQ(painter.targets().size(), 3u);
    EXPECT_FALSE(painter.covered());
}

TEST_F(WidgetPainting, OnlyAnUnmovedOpaqueBackdropOverTheCanvasHidesWhatIsUnderIt) {
    struct Case {
        const char* sprite;
        Vec2 size;
        float alpha;
        bool covers;
    };
    const Case cases[] = {
        {"cover", Vec2(1280.0f, 720.0f), 1.0f, true},
        {"cover", Vec2(600.0f, 720.0f), 1.0f, false},    // leaves part of the canvas
        {"cover", Vec2(1280.0f, 720.0f), 0.5f, false},   // see-through
        {"poster", Vec2(1280.0f, 720.0f), 1.0f, false},  // not a backdrop in this look
    };
    for (const Case& c : cases) {
        Engine fresh;
        for (const char* sprite : {"under", c.sprite}) {
            Image& image = fresh.createObject(sprite).addComponent<Image>();
            image.sprite.name = sprite;
            image.rect.size = sprite == c.sprite ? c.size : Vec2(100.0f);
            if (sprite == c.sprite) image.color.w = c.alpha;
        }
        batch.clear();
        painter.paint(fresh, Canvas::fit(1280, 720), batch);
        EXPECT_EQ(painter.covered(), c.covers) << c.sprite << " " << c.size.x << " " << c.alpha;
        EXPECT_EQ(batch.vertices().size() / 6, c.covers ? 1u : 2u)
            << c.sprite << ": what is hidden is not drawn";
    }
}

TEST_F(WidgetPainting, TheLooksMotionHidesOrFadesAnAnimatedWidget) {
    Image& banner = picture("banner");
    banner.gameObject().addComponent<Animator>();
    look.animated.hidden = true;
    paint();
    EXPECT_TRUE(look.asked.empty()) << "hidden: not drawn";
    EXPECT_TRUE(painter.targets().empty()) << "hidden: not touchable";
    look.animated = Motion{.alpha = 0.5f};
    paint();
    ASSERT_EQ(look.asked.size(), 1u);
    ASSERT_FALSE(batch.vertices().empty());
    EXPECT_EQ(batch.vertices().front().colour >> 24, 128u) << "drawn at half opacity";
    EXPECT_FLOAT_EQ(batch.alpha(), 1.0f) << "the painter leaves the batch as it found it";
}

}  // namespace
}  // namespace varno::ui
