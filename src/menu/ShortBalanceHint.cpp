/*
 * Takes the price from the label when there is one, else from the price field, and plays the
 * animations only if the stored balance is lower; a balance equal to the price is enough.
 */
#include "menu/ShortBalanceHint.h"

#include "menu/MenuText.h"
#include "platform/Engine.h"

namespace varno {

void ShortBalanceHint::reflect(ClassBuilder<ShortBalanceHint>& c) {
    VARNO_FIELDS(c, control, balance, currency, price, priceLabel);
    VARNO_OPS(c, Check);
}
VARNO_REGISTER(ShortBalanceHint)

void ShortBalanceHint::Check() {
    const std::optional<int> needed =
        priceLabel ? menu::parseInteger(priceLabel->text) : std::optional<int>(price);
    if (!needed || currency.empty() || engine().store().getInt(currency) >= *needed) return;
    if (control) control->play("shake");
    if (balance) balance->play("blink");
}

}  // namespace varno
