#pragma once
// The platform's game-services SDK as the game sees it, and the local provider for desktop and
// tests: sign-in, one leaderboard, achievements, and their screens.
#include <functional>
#include <string>
#include <vector>

namespace varno {

class GameServicesSdk {
public:
    virtual ~GameServicesSdk() = default;
    virtual void activate() = 0;
    virtual void authenticate(std::function<void(bool)> done) = 0;
    virtual bool authenticated() const = 0;
    virtual void reportScore(long score, const std::string& leaderboardId,
                             std::function<void(bool)> done) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> done) = 0;
    virtual void showLeaderboard() = 0;
    virtual void showAchievements() = 0;
};

class LocalGameServices : public GameServicesSdk {
public:
    void activate() override {}
    void authenticate(std::function<void(bool)> done) override;
    bool authenticated() const override { return signedIn_; }
    void reportScore(long score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override;
    void reportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> done) override;
    void showLeaderboard() override { ++leaderboardShown_; }
    void showAchievements() override { ++achievementsShown_; }

    // Console and tests.
    void setNextSignIn(bool ok) { nextSignIn_ = ok; }
    long lastScore() const { return lastScore_; }
    const std::vector<std::string>& completed() const { return completed_; }
    int leaderboardShown() const { return leaderboardShown_; }
    int achievementsShown() const { return achievementsShown_; }

private:
    bool nextSignIn_ = true;
    bool signedIn_ = false;
    long lastScore_ = 0;
    std::vector<std::string> completed_;
    int leaderboardShown_ = 0;
    int achievementsShown_ = 0;
};

// The Android Java side reached through the engine's bridge. On desktop there is none.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    virtual bool available() const = 0;
};

class NoJavaBridge : public JavaBridge {
public:
    bool available() const override { return false; }
};

}  // namespace varno
