#pragma once
// What the four mission trackers share: the mission panel with its labels and success badge,
// the test against the target and the completion, and the hide one real second later. Each
// tracker is a behaviour on its own object, inactive until the mission checker configures it;
// while it is active the car calls its check (the distance tracker checks itself every frame).
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace varno {

class CarMovement;

class MissionTracker : public Behaviour {
    VARNO_BASE(MissionTracker)
public:
    CarMovement* car = nullptr;  // found at set-up by the tag "mycar"
    bool startmission = false;   // from configuration until completion
    GameObject* obj = nullptr;   // the mission panel
    GameObject* success = nullptr;
    Label* progress = nullptr;             // "count/target"
    Label* missionText = nullptr;          // on the panel
    Label* gameovermissiontext = nullptr;  // on the results panel

    void start() override;

protected:
    // Shows the panel with its text and a progress of 0; the caller has stored the target.
    void showMission(int target, const std::string& m);
    // Shows the counter's progress and completes the mission once it reaches the target.
    void checkCounter(int counter, int target);
    // The timed sequence started by name ("count") at completion.
    Sequence count();

private:
    void complete();
    void setProgress(int counter, int target);
};

}  // namespace varno
