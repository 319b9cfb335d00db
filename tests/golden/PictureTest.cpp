// The golden pictures' comparison: differences within the levels allowed do not count, larger
// ones are counted and marked in red on the faded stored picture, and pictures of other sizes are
// told apart.
#include "golden/Picture.h"

#include <gtest/gtest.h>

#include "platform/ProfileTestFiles.h"

namespace varno::test {
namespace {

constexpr int kLevels = 8;

// Every channel has the same level, so a pixel's expected difference is simply the new level minus
// this one.
Picture flat(int width, int height, unsigned char level) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgb.assign(static_cast<std::size_t>(width * height * 3), level);
    return p;
}

// Pixels are numbered row by row from the top left. Taking the picture by value lets calls be
// nested to change several pixels.
Picture withPixel(Picture p, int index, int channel, unsigned char level) {
    p.rgb[static_cast<std::size_t>(index * 3 + channel)] = level;
    return p;
}

TEST(Picture, DifferencesBeyondTheLevelsAllowedAreCountedAndMarked) {
    const Picture stored = flat(4, 2, 90);
    // With 8 levels allowed, 98 against 90 passes and 81, nine below, counts; together they cover
    // both directions and the exact limit. In the last case the channels are off by 165 and 90, so
    // the largest is 165.
    const struct {
        const char* what;
        Picture actual;
        long differing;
        int largest;
    } cases[] = {
        {"the same picture", stored, 0, 0},
        {"a channel off by the levels allowed", withPixel(stored, 3, 1, 90 + kLevels), 0, kLevels},
        {"a channel off by one more", withPixel(stored, 3, 2, 90 - kLevels - 1), 1, kLevels + 1},
        {"two pixels far off", withPixel(withPixel(stored, 0, 0, 255), 7, 1, 0), 2, 165},
    };
    for (const auto& c : cases) {
        const PictureDifference d = comparePictures(stored, c.actual, kLevels);
        EXPECT_TRUE(d.sameSize) << c.what;
        EXPECT_EQ(d.differing, c.differing) << c.what;
        EXPECT_EQ(d.largest, c.largest) << c.what;
    }
    // Pixel 5 starts at byte 15. Its red is off by 200 - 90 = 110, which gives 128 + 110 = 238.
    const PictureDifference d = comparePictures(stored, withPixel(stored, 5, 0, 200), kLevels);
    ASSERT_EQ(d.marked.pixels(), stored.pixels());
    EXPECT_EQ(d.marked.rgb[15], 238) << "a differing pixel is red, brighter the more it differs";
    EXPECT_EQ(d.marked.rgb[16], 0);
    EXPECT_EQ(d.marked.rgb[0], 30) << "the rest is the stored picture at a third";
}

TEST(Picture, PicturesOfAnotherSizeDiffer) {
    // The 2x4 picture has as many pixels as the 4x2 one, so comparing only the amount of data
    // would miss it.
    for (const Picture& other : {flat(3, 2, 90), flat(4, 3, 90), flat(2, 4, 90)}) {
        const PictureDifference d = comparePictures(flat(4, 2, 90), other, kLevels);
        EXPECT_FALSE(d.sameSize) << other.width << "x" << other.height;
    }
}

TEST(Picture, APictureWrittenReadsBackTheSameAndAnUnreadableFileSaysWhy) {
    TempDir dir;
    // Changes one pixel at the end of the first row and the very last one, in different channels,
    // so swapped channels or misplaced rows would show.
    const Picture p = withPixel(withPixel(flat(5, 3, 12), 4, 0, 250), 14, 2, 77);
    ASSERT_TRUE(writePng(dir.file("p.png"), p));
    Picture back;
    std::string error;
    ASSERT_TRUE(readPng(dir.file("p.png"), back, error)) << error;
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgb, p.rgb);
    writeBytes(dir.file("bad.png"), "not a picture");
    for (const char* name : {"bad.png", "missing.png"}) {
        EXPECT_FALSE(readPng(dir.file(name), back, error)) << name;
        // Only the path prefix is checked, as the reason after it comes from stb.
        EXPECT_EQ(error.rfind(dir.file(name) + ": ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace varno::test
