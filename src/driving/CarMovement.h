#pragma once
// The player's car in the gameplay scene (tag "mycar"). It keeps z = -5 and only moves sideways;
// its speed, in world units per second and negative while driving forward, is copied every frame
// into the world speed that every moving object reads. It owns the drive's countdown, distance,
// checkpoints, turbo and power-vehicle timers, the per-drive mission counters and three effect
// pools (sparks, coin bursts, energy bursts) made at set-up. Scene fields (widgets, templates,
// models, sprites, clips) are set by the scene builder and never assigned by the car.
//
// The operations are split by topic over several sources: CarMovement.cpp (drive loop, speed
// model, steering), CarSensing.cpp (rays and kills), CarPickups.cpp (pickups, energy, power
// vehicles, pre-drive purchases) and CarResults.cpp (stop, continue, results, pause).
#include <array>
#include <vector>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace varno {

class CarMovement : public Behaviour {
    VARNO_CLASS(CarMovement)
public:
    // --- speed model (world units per second, negative = forward) --------------------------
    float currentSpeed = 0.0f;
    float finalSpeed = 0.0f;   // target that currentSpeed approaches
    float finalAcc = 0.0f;     // units per second per second
    float finalResist = 0.0f;  // speed magnitude after a hit
    float finalTurbo = 0.0f;   // target during a turbo
    // Scene: the garage's stat maxima (Acc, Speed, Resist, Turbo) of each of the five cars; a
    // stored stat reads as no more than its car's maximum.
    std::array<std::array<float, 4>, 5> statMaxima{{{1.0f, 1.0f, 1.0f, 1.0f},
                                                    {1.0f, 1.0f, 1.0f, 1.0f},
                                                    {1.0f, 1.0f, 1.0f, 1.0f},
                                                    {1.0f, 1.0f, 1.0f, 1.0f},
                                                    {1.0f, 1.0f, 1.0f, 1.0f}}};

    // --- steering ---------------------------------------------------------------------------
    float moveSpeed = 0.0f;  // sideways speed of a long press: -5, 0 or +5
    bool longpress = false;
    bool click = false;
    float curpos = 0.0f;             // target lane centre
    GameObject* carChild = nullptr;  // scene: visual child with the "leftlong"/"rightlong" flags
    bool clicked = false;
    bool leftClicked = false;
    bool rightClicked = false;
    std::array<GameObject*, 2> leftrightbutton{};  // scene: left, right controls
    std::array<Button*, 2> controller{};           // scene: their buttons, faded after four presses
    int countController = 0;

    // --- proximity sensing --------------------------------------------------------------------
    float sensorLength = 5.0f;
    float frontSensorStartPoint = 2.5f;
    float frontSensorSideDist = 5.0f;
    float frontSensorAngle = 30.0f;  // degrees
    float sidewaysSensorLength = 5.0f;
    GameObject* spark = nullptr;  // scene: template
    std::vector<GameObject*> sparkList;

    // --- drive progress -----------------------------------------------------------------------
    std::array<GameObject*, 5> cars{};  // scene: car models by Profile "cars"
    bool startRun = false;
    float dist = 0.0f;  // meters since the last checkpoint
    Label* DistText = nullptr;
    float timeGO = 25.0f;     // countdown, seconds left
    float limitTime = 25.0f;  // the last time grant
    Slider* distSlider = nullptr;
    Slider* TimeSlider = nullptr;
    Label* TimeText = nullptr;
    GameObject* taptostart = nullptr;
    float mainDist = 0.0f;  // meters in the whole drive
    Animator* checkinfoAnim = nullptr;
    AudioSource* audio = nullptr;  // scene: one-shot effects
    AudioClip checkpointClip;
    AudioSource* myAudio = nullptr;  // the engine sound on the car itself, found at set-up
    int Level = 0;                   // the car's time floor in seconds (not the player level)

    // --- turbo and energy ---------------------------------------------------------------------
    bool turboOn = false;
    float turboOnCounter = 0.0f;
    GameObject* energyEffect = nullptr;  // scene: template
    std::vector<GameObject*> energyEffectList;
    int EnergyCount = 0;
    std::array<GameObject*, 2> turboeffect{};  // scene: 0 speed effect, 1 turbo-only effect
    Image* energyImage = nullptr;
    std::vector<Sprite> energySprite;  // scene: by EnergyCount
    Animator* infoAnim = nullptr;
    Label* energyinfo = nullptr;
    AudioClip turboClip;

    // --- power vehicles -----------------------------------------------------------------------
    std::array<GameObject*, 4> powerCar{};  // scene: monster truck, tank, bike, jet
    bool powerCarOn = false;
    int powerCarIndex = 0;
    float powerOnCounter = 0.0f;
    int powerTimeLimit = 0;  // seconds
    bool missiontankon = false;
    bool missionmonsteron = false;
    bool missionbikeon = false;
    bool missionjeton = false;
    GameObject* explosionTank = nullptr;

    // --- coins --------------------------------------------------------------------------------
    bool magnet = false;
    GameObject* coinEffect = nullptr;  // scene: template
    std::vector<GameObject*> coinEffectList;
    int coinCount = 0;
    Label* coinText = nullptr;

    // --- mission counters ---------------------------------------------------------------------
    float centerdist = 0.0f;
    float leftdist = 0.0f;
    float rightdist = 0.0f;
    int missionDistance = 0;
    int missionCenterDistance = 0;
    int missionLeftDistance = 0;
    int missionRightDistance = 0;
    int missionkill = 0;
    int missionboostkill = 0;
    int missionmonsterkill = 0;
    int missiontankkill = 0;
    int missionbikekill = 0;
    int missionjetkill = 0;
    int missioncheckpointCount = 0;
    // scene: the trackers (checkpoint, coins, destroy, distance); one is in force while active
    std::array<GameObject*, 4> missionObj{};

    // --- live broadcast -----------------------------------------------------------------------
    std::array<GameObject*, 2> pressHelicopter{};  // scene: helicopter, news banner
    int liveTelecast = 0;                          // missionkill at which the next broadcast starts
    bool liveOn = false;
    GameObject* livePlate = nullptr;
    float liveCount = 0.0f;

    // --- pre-drive purchases ------------------------------------------------------------------
    GameObject* purchase_start = nullptr;
    Image* powerCarfirst = nullptr;
    std::array<Sprite, 4> powerCarfirstSprite{};
    int powercarfirstintvalue = 0;
    bool coindouble = false;
    bool boost = false;
    bool powerboost = false;
    // scene: 0 video boost, 1 power vehicle, 2 boost, 3 double coins
    std::array<Button*, 4> firstbuybutton{};
    Animator* noadsav = nullptr;

    // --- stop, continue, results and pause ----------------------------------------------------
    GameObject* Restart = nullptr;         // the results panel
    std::array<Sprite, 2> resultstatus{};  // 0 a new mission is waiting, 1 otherwise
    Image* resultImage = nullptr;
    std::array<Label*, 3> reslutStatusTExt{};  // best, distance, coins
    GameObject* pauseObj = nullptr;
    int pricetocontinue = 0;
    Label* continue_count = nullptr;
    GameObject* continue_Obj = nullptr;
    GameObject* noADs = nullptr;
    Animator* lowbalaance = nullptr;
    Label* pricetocon = nullptr;
    int cont_count = 0;  // stops in this drive
    GameObject* ADsPanel = nullptr;

    // --- life cycle ---------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter(BoxCollider& other) override;
    void onApplicationPause(bool paused) override;

    // --- drive loop ---------------------------------------------------------------------------
    void CarProfileSetup();
    void SetTimeLimit();
    void TaptoStart();
    void Setmissionvalue();

    // --- steering -----------------------------------------------------------------------------
    void LeftPress();
    void NoLeftPress();
    void OnLeftClick();
    void RightPress();
    void NoRightPress();
    void OnRightClick();
    void TutUI();

    // --- sensing and kills --------------------------------------------------------------------
    void Sensor();
    void SetMissionKill();
    void LiveTelecast();

    // --- pickups, energy, power vehicles, pre-drive purchases ---------------------------------
    void SetCoinText();
    void EnergyImage(int e);
    void tankexp();
    void SetPOwerCarfirstBuy();
    void PowerCArFirstChoose(int p);
    void BuyPOwer();
    void BuyBoost();
    void BuyDouble();
    void BuyBoostAD();

    // --- stop, continue, results, pause -------------------------------------------------------
    void ChangePrice();
    Sequence countCont();
    void no_continue();
    void video_continue();
    void buy_continue();
    void RewardFromVideo(int index);
    void ContinueGAme();
    void gameOverDisplay();
    void ShowAD();
    void Pause();
    void Resume();
    void RestartGame();
    void HomeButton();
    void Back();

private:
    // Per-frame sections, in the order update() runs them.
    void countDown(float dt);
    void checkpoint();
    void liveBroadcastCoins(float dt);
    void countDistance(float dt);
    void showDistance();
    void stopTest();
    void turboTimer(float dt);
    void powerTimer(float dt);
    void engineSound();
    void longPressSlide(float dt);
    void laneGlide();
    void approachSpeed(float dt);

    // The results' advert cover: up for a second of the real clock, then the interstitial.
    Sequence adCover();

    // Pickups: turns the car into power vehicle `index` and switches the pickup off.
    void takePowerVehicle(int index, GameObject& pickup);

    GameObject* selectedCar() const;  // cars[Profile "cars"], null when out of range
    void setCarFlag(const char* flag, bool on);
};

}  // namespace varno
