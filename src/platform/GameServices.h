#pragma once
// The platform's game-services SDK as the game sees it (sign-in, one leaderboard, achievements,
// and their screens), the in-memory local provider for tests, and the Android Java side.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace varno {

// The SDK's client configuration; the game uses the default one.
struct ClientConfiguration {};

class GameServicesSdk {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServicesSdk() = default;
    virtual void initialize(const ClientConfiguration& configuration) = 0;
    virtual void setDebugLog(bool on) = 0;
    virtual void activate() = 0;  // becomes the active social platform
    // `done` may be empty. Reports are accepted only while the local user is signed in.
    virtual void authenticate(Done done) = 0;
    virtual bool authenticated() const = 0;
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void showLeaderboard() = 0;
    virtual void showAchievements() = 0;
};

// What the console and tests set and read on a desktop game service, whichever keeps its records.
// The values are those of this run of the game.
class LocalServiceControl {
public:
    virtual ~LocalServiceControl() = default;
    virtual void setNextSignIn(bool ok) = 0;     // the answer the next sign-in gets
    virtual std::int64_t lastScore() const = 0;  // the last score accepted, 0 if none
    // The best score kept for a leaderboard, earlier runs' too where the service keeps records;
    // a service that keeps none knows only this run's last score.
    virtual std::int64_t bestScore(const std::string& leaderboardId) const {
        (void)leaderboardId;
        return lastScore();
    }
    // Achievements reported as completed (100 %), each once, in the order of their first report.
    virtual const std::vector<std::string>& completed() const = 0;
    virtual int leaderboardShown() const = 0;  // times the leaderboard screen was asked for
    virtual int achievementsShown() const = 0;
};

// Answers sign-in with the switch (success unless told otherwise) and keeps nothing on disk.
class LocalGameServices final : public GameServicesSdk, public LocalServiceControl {
public:
    void initialize(const ClientConfiguration&) override {}
    void setDebugLog(bool) override {}
    void activate() override {}
    void authenticate(Done done) override;
    bool authenticated() const override { return signedIn_; }
    void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void showLeaderboard() override { ++leaderboardShown_; }
    void showAchievements() override { ++achievementsShown_; }

    void setNextSignIn(bool ok) override { nextSignIn_ = ok; }
    std::int64_t lastScore() const override { return lastScore_; }
    const std::vector<std::string>& completed() const override { return completed_; }
    int leaderboardShown() const override { return leaderboardShown_; }
    int achievementsShown() const override { return achievementsShown_; }

private:
    bool nextSignIn_ = true;
    bool signedIn_ = false;
    std::int64_t lastScore_ = 0;
    std::vector<std::string> completed_;
    int leaderboardShown_ = 0;
    int achievementsShown_ = 0;
};

// --- the Android Java side ----------------------------------------------------------------

// A reference to a Java class or object; 0 is none.
struct JavaRef {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaRef&) const = default;
};

// An argument or a result of a Java call: nothing, a string, or a reference.
using JavaValue = std::variant<std::monostate, std::string, JavaRef>;

// A failure on the Java side: a class, method or field that is missing, or an exception thrown
// there.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Java side reached through the engine's bridge. Calls throw JavaError when the Java side
// fails. Classes opened with findClass are released by the caller.
class JavaBridge {
public:
    // The engine's player class; its static field "currentActivity" is the activity in front.
    static constexpr const char* kPlayerClass = "org.varno.engine.VarnoPlayer";

    virtual ~JavaBridge() = default;
    virtual bool available() const = 0;
    virtual JavaRef findClass(const std::string& name) = 0;
    virtual JavaRef newObject(JavaRef javaClass, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue callStatic(JavaRef javaClass, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue getStatic(JavaRef javaClass, const std::string& field) = 0;
    virtual JavaValue call(JavaRef object, const std::string& method,
                           const std::vector<JavaValue>& args) = 0;
    virtual void release(JavaRef ref) = 0;
};

// Desktop: there is no Java side. Callers test available() first; every call finds nothing.
class NoJavaBridge final : public JavaBridge {
public:
    bool available() const override { return false; }
    JavaRef findClass(const std::string&) override { return {}; }
    JavaRef newObject(JavaRef, const std::vector<JavaValue>&) override { return {}; }
    JavaValue callStatic(JavaRef, const std::string&, const std::vector<JavaValue>&) override {
        return {};
    }
    JavaValue getStatic(JavaRef, const std::string&) override { return {}; }
    JavaValue call(JavaRef, const std::string&, const std::vector<JavaValue>&) override {
        return {};
    }
    void release(JavaRef) override {}
};

}  // namespace varno
