#pragma once
// A batch to draw into for tests of the interface's drawing, with what was drawn measured.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/UiBatch.h"

namespace varno::ui {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Draws into a batch with the game's font; skips when the font is not installed.
class BatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (!font().load(kFont, error)) GTEST_SKIP() << error;
        batch.setFont(&font());
    }
    static Font& font() {
        static Font f;
        return f;
    }
    // The extent of everything drawn, and how many quads.
    Rect extent() const {
        Rect r{Vec2(1e9f), Vec2(-1e9f)};
        for (const UiVertex& v : batch.vertices()) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
        }
        return r;
    }
    std::size_t quads() const { return batch.vertices().size() / 6; }
    UiBatch batch;
};

}  // namespace varno::ui
