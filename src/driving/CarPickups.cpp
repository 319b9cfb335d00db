#include "driving/CarMovement.h"
#include "driving/NumberText.h"
#include "missions/CoinsMission.h"

namespace varno {

void CarMovement::onTriggerEnter(BoxCollider&) {}

void CarMovement::SetCoinText() {
    setNumberText(coinText, coinCount);
    if (GameObject* tracker = missionObj[1]; tracker && tracker->activeInHierarchy())
        if (auto* mission = tracker->getComponent<CoinsMission>()) mission->CheckingMission();
}

void CarMovement::EnergyImage(int e) {
    if (energyinfo) {
        if (e == 3)
            energyinfo->setText("DESTROY ALL");
        else if (e == 2)
            energyinfo->setText("1 MORE");
        else if (e == 1)
            energyinfo->setText("2 MORE");
    }
    if (e == 3 && audio) audio->playOneShot(turboClip);
    if (infoAnim) infoAnim->play("more2anim");
    if (energyImage && e >= 0 && e < static_cast<int>(energySprite.size()))
        energyImage->sprite = energySprite[static_cast<std::size_t>(e)];
}

void CarMovement::tankexp() {}
void CarMovement::SetPOwerCarfirstBuy() {}
void CarMovement::PowerCArFirstChoose(int) {}
void CarMovement::BuyPOwer() {}
void CarMovement::BuyBoost() {}
void CarMovement::BuyDouble() {}
void CarMovement::BuyBoostAD() {}

}  // namespace varno
