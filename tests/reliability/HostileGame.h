#pragma once
// The whole game on a given profile file, built as `varno --headless` builds it (the profile
// store and the local game service on the same file), driven by console lines.
#include <memory>
#include <sstream>
#include <string>

#include "app/Console.h"
#include "platform/Engine.h"

namespace varno::test {

class HostileGame : public ConsoleHost {
public:
    explicit HostileGame(const std::string& profile);

    // Runs console lines; the console's result (0 when every line ran).
    int run(const std::string& lines);

    // A menu visit, a drive from the tap to its stop, the results and home again.
    int playMenuDriveAndResults();

    // Names of the objects active in the scene whose position is not finite.
    std::string objectsOffTheMap() const;

    Engine& engine() { return *engine_; }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

    void stepFrame(float dt) override { engine_->frame(dt); }
    bool screenshot(const std::string&, std::string& error) override {
        error = "headless";
        return false;
    }

private:
    std::unique_ptr<Engine> engine_;
    std::ostringstream out_, err_;
    std::unique_ptr<Console> console_;
};

}  // namespace varno::test
