#pragma once
// The game's contact with the platform's game services: sign-in (at launch once the player has
// signed in before), the best distance on the leaderboard, five achievements from the lifetime
// totals, the leaderboard and achievement screens, and the analytics events. One instance lives
// from the first scene that has it until the game ends; a copy in a later scene removes itself.
// Its scene object carries the audio source whose volume the scenes set (0.5 in the menu, 0.2
// in a drive).
#include <string>

#include "platform/Component.h"

namespace varno {

class MultiplayerManager : public Behaviour {
    VARNO_CLASS(MultiplayerManager)
public:
    static MultiplayerManager* Instance() { return sInstance; }

    std::string storename;  // the store this build is published in (a setting)
    static bool isSignIn;   // signed in to the game service; until the game ends
    std::string leaderboardID;

    void awake() override;
    void start() override;

    // An analytics event; one that fails on the Java side is logged and lost.
    void RecordEvent(std::string event_name, std::string segent_key, std::string segent_value);
    void AuthenticateMultiplayerServices();
    void checkbuttononSign(bool signInstatus);
    void LeaderboardUpdate();
    void AchievementUpdate();
    void LeaderBoardUIOpen();
    void AchievementUIOpen();

private:
    static MultiplayerManager* sInstance;
    static bool created;
};

}  // namespace varno
