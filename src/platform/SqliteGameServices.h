#pragma once
// The desktop game service. Sign-in is answered by the switch of LocalServiceControl (success
// unless told otherwise), as by LocalGameServices; what the service keeps lives in the profile's
// SQLite file, in tables of its own, through a connection of its own (the profile table is never
// read or written here):
//   service_signin(id INTEGER PRIMARY KEY CHECK(id = 1), signed_in INTEGER NOT NULL)
//   leaderboard(id TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL)  the best score reported
//   achievement(id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL)   the highest progress
// As on the platform, every run of the game starts signed out until the game signs in; the kept
// sign-in is the answer of the player's last sign-in.
//
// A change reaches the file before the call returns. The service never fails: when the file
// cannot be opened, read or written, one warning is logged, the records live on in memory, and
// every later change tries again to save them all.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/GameServices.h"

namespace varno {

class SqliteGameServices final : public GameServicesSdk, public LocalServiceControl {
public:
    explicit SqliteGameServices(std::string path);
    ~SqliteGameServices() override;
    SqliteGameServices(const SqliteGameServices&) = delete;
    SqliteGameServices& operator=(const SqliteGameServices&) = delete;

    void initialize(const ClientConfiguration& c) override { session_.initialize(c); }
    void setDebugLog(bool on) override { session_.setDebugLog(on); }
    void activate() override { session_.activate(); }
    void authenticate(Done done) override;
    bool authenticated() const override { return session_.authenticated(); }
    void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void showLeaderboard() override { session_.showLeaderboard(); }
    void showAchievements() override { session_.showAchievements(); }

    void setNextSignIn(bool ok) override { session_.setNextSignIn(ok); }
    std::int64_t lastScore() const override { return session_.lastScore(); }
    const std::vector<std::string>& completed() const override { return session_.completed(); }
    int leaderboardShown() const override { return session_.leaderboardShown(); }
    int achievementsShown() const override { return session_.achievementsShown(); }

    // What the service keeps, for its screens.
    bool signedInBefore() const { return records_.signedIn; }
    const std::map<std::string, std::int64_t>& scores() const { return records_.scores; }
    std::int64_t bestScore(const std::string& leaderboardId) const override {
        const auto it = records_.scores.find(leaderboardId);
        return it == records_.scores.end() ? lastScore() : it->second;
    }
    const std::map<std::string, double>& progress() const { return records_.progress; }
    bool saving() const { return saving_; }  // false while changes cannot reach the file

private:
    struct Records {
        bool signedIn = false;
        std::map<std::string, std::int64_t> scores;
        std::map<std::string, double> progress;
    };
    class File;

    void save();
    void failed(const std::string& why);

    std::string path_;
    LocalGameServices session_;
    Records records_;
    std::unique_ptr<File> file_;
    bool saving_ = true;
};

}  // namespace varno
