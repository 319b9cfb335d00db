#pragma once
// Watches a game the autopilot plays, frame by frame, for the faults a long run brings out: pools
// that grow, objects whose position is no longer finite, heap that grows once the game has warmed
// up, and results that bank other coins than the drive earned. Call beforeFrame() before the
// autopilot acts and afterFrame() after the engine's frame.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace varno {
class Engine;
}

namespace varno::test {

struct SoakFigures {
    long frames = 0;
    int results = 0;
    long driveCoins = 0;                 // picked up on the road (and for kills), over every drive
    long bonuses = 0;                    // doubling and the distance bonus, over every drive
    long banked = 0;                     // what the profile's coins gained at the results
    std::size_t heapAfterWarmUp = 0;     // bytes in use at the first results after the warm-up
    std::size_t heapLargest = 0;         // the most at any later results
    std::map<int, std::size_t> objects;  // by scene: the objects after its set-up
};

class SoakWatch {
public:
    explicit SoakWatch(Engine& engine) : engine_(engine) {}

    void beforeFrame();
    void afterFrame();

    const SoakFigures& figures() const { return figures_; }
    // Each kind of fault once, with the frame it was first seen in and how often it came.
    std::vector<std::string> faults() const;

    // Results passed before the heap counts; the game fills its caches meanwhile.
    static constexpr int kWarmUpResults = 2;

private:
    struct DriveState {
        bool results = false;
        int coins = 0;   // the profile's balance
        int picked = 0;  // the drive's own coins
        bool doubled = false;
        int metres = 0;
    };
    DriveState look() const;
    void checkObjects();
    void checkResults(const DriveState& now);
    void fault(const std::string& kind, const std::string& detail);

    Engine& engine_;
    SoakFigures figures_;
    DriveState before_;
    int loads_ = -1;
    long loadFrame_ = 0;
    std::map<std::string, std::pair<std::string, long>> faults_;  // kind: first detail, count
};

// Bytes the heap has handed out and not taken back.
std::size_t heapInUse();

}  // namespace varno::test
