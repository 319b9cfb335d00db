#pragma once
// Shows a player why a purchase did nothing: bound to a purchase control ahead of the purchase
// itself, it shakes the control and blinks the balance that falls short when the stored balance
// is below the price. The purchase's own rules stay as they are; the hint writes nothing.
#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class ShortBalanceHint : public Behaviour {
    VARNO_CLASS(ShortBalanceHint)
public:
    Animator* control = nullptr;  // plays "shake"
    Animator* balance = nullptr;  // plays "blink"
    std::string currency;         // the Profile int paid with ("coins", "diamond")
    int price = 0;                // a fixed price, used when there is no price label
    Label* priceLabel =
        nullptr;  // a price the menu writes; a label that is no number hints nothing

    void Check();
};

}  // namespace varno
