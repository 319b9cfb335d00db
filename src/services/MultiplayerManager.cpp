#include "services/MultiplayerManager.h"

#include <array>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "profile/ProfileKeys.h"
#include "services/QuorellManager.h"

namespace varno {

MultiplayerManager* MultiplayerManager::sInstance = nullptr;
bool MultiplayerManager::isSignIn = false;
bool MultiplayerManager::created = false;

namespace {

bool allCarsBought(const ProfileStore& p) {
    for (int car = 1; car < keys::carCount; ++car)
        if (p.getInt(keys::carKey(car, keys::CarKey::Purchased)) <= 0) return false;
    return true;
}

// The achievements in the order they are reported, by the setting that holds the identifier.
struct Achievement {
    const char* setting;
    bool (*earned)(const ProfileStore&);
};
constexpr std::array<Achievement, 5> kAchievements = {{
    {"services.achievement.distance",
     [](const ProfileStore& p) { return p.getInt(keys::Distance) > 1000000; }},
    {"services.achievement.destroyer",
     [](const ProfileStore& p) { return p.getInt(keys::Destroyer) > 1000; }},
    {"services.achievement.coins",
     [](const ProfileStore& p) { return p.getInt(keys::coins) > 100000; }},
    {"services.achievement.allCars", allCarsBought},
    {"services.achievement.level",
     [](const ProfileStore& p) { return p.getInt(keys::Level) >= 15; }},
}};

constexpr double kCompleted = 100.0;

}  // namespace

void MultiplayerManager::reflect(ClassBuilder<MultiplayerManager>& c) {
    VARNO_FIELDS(c, storename, leaderboardID);
    VARNO_STATICS(c, sInstance, isSignIn, created);
    VARNO_OPS(c, RecordEvent, AuthenticateMultiplayerServices, checkbuttononSign, LeaderboardUpdate,
              AchievementUpdate, LeaderBoardUIOpen, AchievementUIOpen);
    c.property("Instance", [](MultiplayerManager&) { return Node::ofComponent(sInstance); });
    c.resetStatics([] {
        sInstance = nullptr;
        isSignIn = false;
        created = false;
    });
}
VARNO_REGISTER(MultiplayerManager)

void MultiplayerManager::awake() {
    if (created) {
        engine().destroy(gameObject());  // removed when the scene load is over
        return;
    }
    created = true;
    engine().dontDestroyOnLoad(gameObject());
    sInstance = this;
    RecordEvent("Game_Open", "storename", storename);
}

// A player who never signed in is not asked at launch, only from the two screens.
void MultiplayerManager::start() {
    if (engine().store().getInt(keys::Login) != 1) return;
    if (isSignIn)
        checkbuttononSign(true);
    else
        AuthenticateMultiplayerServices();
}

// A failure on the Java side would end the game if it went on up through the engine; the event
// is lost instead, and the log says why.
void MultiplayerManager::RecordEvent(std::string event_name, std::string segent_key,
                                     std::string segent_value) {
    try {
        QuorellManager::recordEvent(engine(), event_name, segent_key, segent_value);
    } catch (const JavaError& e) {
        log::warn("analytics event " + event_name + " failed on the Java side: " + e.what());
    }
}

// The answer is the user's state as the SDK reports it then, not the callback's own value.
void MultiplayerManager::AuthenticateMultiplayerServices() {
    GameServicesSdk& services = engine().services();
    services.initialize(ClientConfiguration{});
    services.setDebugLog(true);
    services.activate();
    services.authenticate([this](bool) { checkbuttononSign(engine().services().authenticated()); });
}

void MultiplayerManager::checkbuttononSign(bool signInstatus) {
    if (!signInstatus) {
        isSignIn = false;
        return;
    }
    engine().store().setInt(keys::Login, 1);
    isSignIn = true;
    LeaderboardUpdate();
    AchievementUpdate();
}

void MultiplayerManager::LeaderboardUpdate() {
    if (!isSignIn) return;
    engine().services().reportScore(engine().store().getInt(keys::Best), leaderboardID, {});
}

// Completed achievements are reported again at every sign-in; the service keeps them once.
void MultiplayerManager::AchievementUpdate() {
    if (!isSignIn) return;
    const ProfileStore& profile = engine().store();
    for (const Achievement& a : kAchievements)
        if (a.earned(profile))
            engine().services().reportProgress(engine().setting(a.setting), kCompleted, {});
}

// The screen is asked for at once; a sign-in started here is not waited for.
void MultiplayerManager::LeaderBoardUIOpen() {
    if (!isSignIn) AuthenticateMultiplayerServices();
    engine().services().showLeaderboard();
}

void MultiplayerManager::AchievementUIOpen() {
    if (!isSignIn) AuthenticateMultiplayerServices();
    engine().services().showAchievements();
}

}  // namespace varno
