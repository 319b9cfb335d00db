#include "driving/CarMovement.h"

namespace varno {

void CarMovement::start() {}

void CarMovement::update() {}

void CarMovement::CarProfileSetup() {}
void CarMovement::SetTimeLimit() {}
void CarMovement::TaptoStart() {}
void CarMovement::Setmissionvalue() {}

void CarMovement::LeftPress() {}
void CarMovement::NoLeftPress() {}
void CarMovement::OnLeftClick() {}
void CarMovement::RightPress() {}
void CarMovement::NoRightPress() {}
void CarMovement::OnRightClick() {}
void CarMovement::TutUI() {}

void CarMovement::countDown(float) {}
void CarMovement::checkpoint() {}
void CarMovement::liveBroadcastCoins(float) {}
void CarMovement::countDistance(float) {}
void CarMovement::showDistance() {}
void CarMovement::stopTest() {}
void CarMovement::turboTimer(float) {}
void CarMovement::powerTimer(float) {}
void CarMovement::engineSound() {}
void CarMovement::longPressSlide(float) {}
void CarMovement::laneGlide() {}
void CarMovement::approachSpeed(float) {}
GameObject* CarMovement::selectedCar() const {
    return nullptr;
}
void CarMovement::setCarFlag(const char*, bool) {}

void CarMovement::reflect(ClassBuilder<CarMovement>& c) {
    // speed model
    c.field("currentSpeed", &CarMovement::currentSpeed)
        .field("finalSpeed", &CarMovement::finalSpeed)
        .field("finalAcc", &CarMovement::finalAcc)
        .field("finalResist", &CarMovement::finalResist)
        .field("finalTurbo", &CarMovement::finalTurbo);
    // steering
    c.field("moveSpeed", &CarMovement::moveSpeed)
        .field("longpress", &CarMovement::longpress)
        .field("click", &CarMovement::click)
        .field("curpos", &CarMovement::curpos)
        .field("carChild", &CarMovement::carChild)
        .field("clicked", &CarMovement::clicked)
        .field("leftClicked", &CarMovement::leftClicked)
        .field("rightClicked", &CarMovement::rightClicked)
        .field("leftrightbutton", &CarMovement::leftrightbutton)
        .field("controller", &CarMovement::controller)
        .field("countController", &CarMovement::countController);
    // proximity sensing
    c.field("sensorLength", &CarMovement::sensorLength)
        .field("frontSensorStartPoint", &CarMovement::frontSensorStartPoint)
        .field("frontSensorSideDist", &CarMovement::frontSensorSideDist)
        .field("frontSensorAngle", &CarMovement::frontSensorAngle)
        .field("sidewaysSensorLength", &CarMovement::sidewaysSensorLength)
        .field("spark", &CarMovement::spark)
        .field("sparkList", &CarMovement::sparkList);
    // drive progress
    c.field("cars", &CarMovement::cars)
        .field("startRun", &CarMovement::startRun)
        .field("dist", &CarMovement::dist)
        .field("DistText", &CarMovement::DistText)
        .field("timeGO", &CarMovement::timeGO)
        .field("limitTime", &CarMovement::limitTime)
        .field("distSlider", &CarMovement::distSlider)
        .field("TimeSlider", &CarMovement::TimeSlider)
        .field("TimeText", &CarMovement::TimeText)
        .field("taptostart", &CarMovement::taptostart)
        .field("mainDist", &CarMovement::mainDist)
        .field("checkinfoAnim", &CarMovement::checkinfoAnim)
        .field("audio", &CarMovement::audio)
        .field("checkpointClip", &CarMovement::checkpointClip)
        .field("myAudio", &CarMovement::myAudio)
        .field("Level", &CarMovement::Level);
    // turbo and energy
    c.field("turboOn", &CarMovement::turboOn)
        .field("turboOnCounter", &CarMovement::turboOnCounter)
        .field("energyEffect", &CarMovement::energyEffect)
        .field("energyEffectList", &CarMovement::energyEffectList)
        .field("EnergyCount", &CarMovement::EnergyCount)
        .field("turboeffect", &CarMovement::turboeffect)
        .field("energyImage", &CarMovement::energyImage)
        .field("energySprite", &CarMovement::energySprite)
        .field("infoAnim", &CarMovement::infoAnim)
        .field("energyinfo", &CarMovement::energyinfo)
        .field("turboClip", &CarMovement::turboClip);
    // power vehicles
    c.field("powerCar", &CarMovement::powerCar)
        .field("powerCarOn", &CarMovement::powerCarOn)
        .field("powerCarIndex", &CarMovement::powerCarIndex)
        .field("powerOnCounter", &CarMovement::powerOnCounter)
        .field("powerTimeLimit", &CarMovement::powerTimeLimit)
        .field("missiontankon", &CarMovement::missiontankon)
        .field("missionmonsteron", &CarMovement::missionmonsteron)
        .field("missionbikeon", &CarMovement::missionbikeon)
        .field("missionjeton", &CarMovement::missionjeton)
        .field("explosionTank", &CarMovement::explosionTank);
    // coins
    c.field("magnet", &CarMovement::magnet)
        .field("coinEffect", &CarMovement::coinEffect)
        .field("coinEffectList", &CarMovement::coinEffectList)
        .field("coinCount", &CarMovement::coinCount)
        .field("coinText", &CarMovement::coinText);
    // mission counters
    c.field("centerdist", &CarMovement::centerdist)
        .field("leftdist", &CarMovement::leftdist)
        .field("rightdist", &CarMovement::rightdist)
        .field("missionDistance", &CarMovement::missionDistance)
        .field("missionCenterDistance", &CarMovement::missionCenterDistance)
        .field("missionLeftDistance", &CarMovement::missionLeftDistance)
        .field("missionRightDistance", &CarMovement::missionRightDistance)
        .field("missionkill", &CarMovement::missionkill)
        .field("missionboostkill", &CarMovement::missionboostkill)
        .field("missionmonsterkill", &CarMovement::missionmonsterkill)
        .field("missiontankkill", &CarMovement::missiontankkill)
        .field("missionbikekill", &CarMovement::missionbikekill)
        .field("missionjetkill", &CarMovement::missionjetkill)
        .field("missioncheckpointCount", &CarMovement::missioncheckpointCount)
        .field("missionObj", &CarMovement::missionObj);
    // live broadcast
    c.field("pressHelicopter", &CarMovement::pressHelicopter)
        .field("liveTelecast", &CarMovement::liveTelecast)
        .field("liveOn", &CarMovement::liveOn)
        .field("livePlate", &CarMovement::livePlate)
        .field("liveCount", &CarMovement::liveCount);
    // pre-drive purchases
    c.field("purchase_start", &CarMovement::purchase_start)
        .field("powerCarfirst", &CarMovement::powerCarfirst)
        .field("powerCarfirstSprite", &CarMovement::powerCarfirstSprite)
        .field("powercarfirstintvalue", &CarMovement::powercarfirstintvalue)
        .field("coindouble", &CarMovement::coindouble)
        .field("boost", &CarMovement::boost)
        .field("powerboost", &CarMovement::powerboost)
        .field("firstbuybutton", &CarMovement::firstbuybutton)
        .field("noadsav", &CarMovement::noadsav);
    // stop, continue, results and pause
    c.field("Restart", &CarMovement::Restart)
        .field("resultstatus", &CarMovement::resultstatus)
        .field("resultImage", &CarMovement::resultImage)
        .field("reslutStatusTExt", &CarMovement::reslutStatusTExt)
        .field("pauseObj", &CarMovement::pauseObj)
        .field("pricetocontinue", &CarMovement::pricetocontinue)
        .field("continue_count", &CarMovement::continue_count)
        .field("continue_Obj", &CarMovement::continue_Obj)
        .field("noADs", &CarMovement::noADs)
        .field("lowbalaance", &CarMovement::lowbalaance)
        .field("pricetocon", &CarMovement::pricetocon)
        .field("cont_count", &CarMovement::cont_count)
        .field("ADsPanel", &CarMovement::ADsPanel);

    c.op("CarProfileSetup", &CarMovement::CarProfileSetup)
        .op("SetTimeLimit", &CarMovement::SetTimeLimit)
        .op("TaptoStart", &CarMovement::TaptoStart)
        .op("Setmissionvalue", &CarMovement::Setmissionvalue)
        .op("LeftPress", &CarMovement::LeftPress)
        .op("NoLeftPress", &CarMovement::NoLeftPress)
        .op("OnLeftClick", &CarMovement::OnLeftClick)
        .op("RightPress", &CarMovement::RightPress)
        .op("NoRightPress", &CarMovement::NoRightPress)
        .op("OnRightClick", &CarMovement::OnRightClick)
        .op("TutUI", &CarMovement::TutUI)
        .op("Sensor", &CarMovement::Sensor)
        .op("SetMissionKill", &CarMovement::SetMissionKill)
        .op("LiveTelecast", &CarMovement::LiveTelecast)
        .op("SetCoinText", &CarMovement::SetCoinText)
        .op("EnergyImage", &CarMovement::EnergyImage)
        .op("tankexp", &CarMovement::tankexp)
        .op("SetPOwerCarfirstBuy", &CarMovement::SetPOwerCarfirstBuy)
        .op("PowerCArFirstChoose", &CarMovement::PowerCArFirstChoose)
        .op("BuyPOwer", &CarMovement::BuyPOwer)
        .op("BuyBoost", &CarMovement::BuyBoost)
        .op("BuyDouble", &CarMovement::BuyDouble)
        .op("BuyBoostAD", &CarMovement::BuyBoostAD)
        .op("ChangePrice", &CarMovement::ChangePrice)
        .op("countCont", &CarMovement::countCont)
        .op("no_continue", &CarMovement::no_continue)
        .op("video_continue", &CarMovement::video_continue)
        .op("buy_continue", &CarMovement::buy_continue)
        .op("RewardFromVideo", &CarMovement::RewardFromVideo)
        .op("ContinueGAme", &CarMovement::ContinueGAme)
        .op("gameOverDisplay", &CarMovement::gameOverDisplay)
        .op("ShowAD", &CarMovement::ShowAD)
        .op("Pause", &CarMovement::Pause)
        .op("Resume", &CarMovement::Resume)
        .op("RestartGame", &CarMovement::RestartGame)
        .op("HomeButton", &CarMovement::HomeButton)
        .op("Back", &CarMovement::Back);
}

VARNO_REGISTER(CarMovement)

}  // namespace varno
