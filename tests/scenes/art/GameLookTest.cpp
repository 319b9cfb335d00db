// The game's widget look: which pictures are opaque backdrops that hide the scene behind them.
#include <gtest/gtest.h>

#include "scenes/art/GameLook.h"

namespace varno::ui {
namespace {

TEST(GameLook, TheLoadingBackdropAndPlainBoxesAreBackdropsAndNothingElse) {
    const GameLook look;
    struct Case {
        const char* sprite;
        bool backdrop;
    };
    for (const Case& c : {Case{"", true}, Case{"loading.backdrop", true}, Case{"ui.panel", false},
                          Case{"ui.cover", false}, Case{"loading.backdrop2", false}})
        EXPECT_EQ(look.backdrop(c.sprite), c.backdrop) << '"' << c.sprite << '"';
}

}  // namespace
}  // namespace varno::ui
