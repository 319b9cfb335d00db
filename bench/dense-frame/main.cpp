// varno-dense-frame [FRAMES]: the dense drive's frame (the autopilot looks and presses, then one
// frame of 1/60 s, headless) timed FRAMES times after a warm-up, printed as one line:
//   dense frame: median M us, p99 P us over N frames
// The same source runs natively and as WebAssembly under node, so the two can be compared.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "DenseDrive.h"

namespace {

constexpr int kPoolAmount = 10;  // the gameplay scene's own
constexpr int kWarmUpFrames = 120;
constexpr int kDefaultFrames = 3000;

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultFrames;
    varno::bench::DenseDrive drive(kPoolAmount, false, kWarmUpFrames);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        drive.keepDense();
        const auto start = std::chrono::steady_clock::now();
        drive.frame();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        micros.push_back(took.count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(
                                                      share * static_cast<double>(micros.size())))];
    };
    std::printf("dense frame: median %.1f us, p99 %.1f us over %d frames, %d vehicles\n", at(0.5),
                at(0.99), frames, drive.vehiclesOnRoad());
    return 0;
}
