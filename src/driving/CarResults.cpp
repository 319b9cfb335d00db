#include "driving/CarMovement.h"

namespace varno {

void CarMovement::ChangePrice() {}

Sequence CarMovement::countCont() {
    co_return;
}

void CarMovement::no_continue() {}
void CarMovement::video_continue() {}
void CarMovement::buy_continue() {}
void CarMovement::RewardFromVideo(int) {}
void CarMovement::ContinueGAme() {}
void CarMovement::gameOverDisplay() {}
void CarMovement::ShowAD() {}
void CarMovement::Pause() {}
void CarMovement::Resume() {}
void CarMovement::RestartGame() {}
void CarMovement::HomeButton() {}
void CarMovement::Back() {}
void CarMovement::onApplicationPause(bool) {}

}  // namespace varno
