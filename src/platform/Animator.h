#pragma once
// Animation controllers as named states and boolean parameters. The windowed front end animates
// what a state name means; the game only plays states and sets flags.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace varno {

class Animator : public Component {
    VARNO_CLASS(Animator)
public:
    void play(std::string_view state);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    const std::string& state() const { return state_; }
    int plays() const { return plays_; }
    double playedAt() const { return playedAt_; }  // real time of the last play
    const std::vector<std::pair<std::string, bool>>& params() const { return params_; }

private:
    std::string state_;
    int plays_ = 0;
    double playedAt_ = 0.0;
    std::vector<std::pair<std::string, bool>> params_;
};

}  // namespace varno
