/*
 * Keeps sign-in, score and achievements in memory and calls each non-empty callback before
 * returning, with the sign-in state as the result.
 */
#include "platform/GameServices.h"

#include <algorithm>

namespace varno {

void LocalGameServices::authenticate(Done done) {
    signedIn_ = nextSignIn_;
    if (done) done(signedIn_);
}

void LocalGameServices::reportScore(std::int64_t score, const std::string&, Done done) {
    if (signedIn_) lastScore_ = score;
    if (done) done(signedIn_);
}

// At 99.9 percent nothing is recorded; at 100 the id is added once, and a repeat still reports
// success.
void LocalGameServices::reportProgress(const std::string& achievementId, double percent,
                                       Done done) {
    const bool ok = signedIn_;
    if (ok && percent >= 100.0 &&
        std::find(completed_.begin(), completed_.end(), achievementId) == completed_.end())
        completed_.push_back(achievementId);
    if (done) done(ok);
}

}  // namespace varno
