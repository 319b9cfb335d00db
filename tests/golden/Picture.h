#pragma once
// RGB pictures read from and written to PNG files, and their comparison with a tolerance: the
// golden pictures of the windowed game are compared pixel by pixel, and a pixel counts as
// different when one of its channels is off by more than a few levels.
#include <string>
#include <vector>

namespace varno::test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // rows top to bottom, three bytes a pixel

    long pixels() const { return static_cast<long>(width) * height; }
};

// False with the reason when the file cannot be read as a picture.
bool readPng(const std::string& path, Picture& out, std::string& error);
bool writePng(const std::string& path, const Picture& picture);

struct PictureDifference {
    bool sameSize = true;
    long differing = 0;  // pixels off by more than the levels allowed
    int largest = 0;     // the largest difference of a channel, 0 .. 255
    // The stored picture faded to grey, with the differing pixels in red (brighter the more
    // they differ); empty when the sizes differ.
    Picture marked;
};

PictureDifference comparePictures(const Picture& stored, const Picture& actual, int levels);

}  // namespace varno::test
