/*
 * Loads and saves PNG files through the stb libraries and compares two pictures held as packed RGB
 * bytes. comparePictures does its counting and builds the marked picture in a single pass over the
 * pixels.
 */
#include "golden/Picture.h"

#include <algorithm>
#include <cstdlib>

// Our own copies of the readers and writers, private to this file, so that they meet no other
// copy linked into the tests.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace varno::test {
namespace {

constexpr int kFadedShare = 3;  // the stored picture shows at a third of its brightness

unsigned char faded(const unsigned char* rgb) {
    // Averages the channels and divides by three again in one step: 90, 90, 90 gives 270 / 9 = 30.
    return static_cast<unsigned char>((rgb[0] + rgb[1] + rgb[2]) / (3 * kFadedShare));
}

}  // namespace

bool readPng(const std::string& path, Picture& out, std::string& error) {
    int channels = 0;
    Picture p;
    // The final 3 makes stb convert to RGB whatever the file holds; `channels` receives the file's
    // own count and is not used.
    unsigned char* pixels = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (!pixels) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
        return false;
    }
    // Copied out before stb's buffer is freed.
    p.rgb.assign(pixels, pixels + p.pixels() * 3);
    stbi_image_free(pixels);
    out = std::move(p);
    return true;
}

bool writePng(const std::string& path, const Picture& picture) {
    return stbi_write_png(path.c_str(), picture.width, picture.height, 3, picture.rgb.data(),
                          picture.width * 3) != 0;
}

PictureDifference comparePictures(const Picture& stored, const Picture& actual, int levels) {
    PictureDifference d;
    if (stored.width != actual.width || stored.height != actual.height) {
        d.sameSize = false;
        return d;
    }
    // Gives the marked picture its size; every pixel is overwritten below.
    d.marked = stored;
    for (long i = 0; i < stored.pixels(); ++i) {
        const unsigned char* was = &stored.rgb[static_cast<std::size_t>(i) * 3];
        const unsigned char* now = &actual.rgb[static_cast<std::size_t>(i) * 3];
        int off = 0;
        for (int c = 0; c < 3; ++c)
            off = std::max(off, std::abs(was[c] - now[c]));
        d.largest = std::max(d.largest, off);
        unsigned char* mark = &d.marked.rgb[static_cast<std::size_t>(i) * 3];
        const unsigned char grey = faded(was);
        if (off > levels) {
            ++d.differing;
            // Starts at 128 so that small differences still show, and reaches full red from 127
            // levels off.
            mark[0] = static_cast<unsigned char>(std::min(255, 128 + off));
            mark[1] = mark[2] = 0;
        } else {
            mark[0] = mark[1] = mark[2] = grey;
        }
    }
    return d;
}

}  // namespace varno::test
