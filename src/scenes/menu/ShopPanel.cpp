/*
 * Builds the shop window, with its petrol, diamond and coin pages, tabs and balances, and a
 * separate message panel. Offers are plain data that addOffers turns into buttons bound by name to
 * ShopingCArt; those priced in diamonds also get a ShortBalanceHint that runs before the purchase.
 * Order matters in buildShop: the balance labels come before the pages, whose hints point at them,
 * and the car purchase button must exist already to get its own hint.
 */
#include <array>
#include <span>
#include <string>

#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuText.h"
#include "menu/ShopingCArt.h"
#include "menu/ShortBalanceHint.h"
#include "profile/ProfileKeys.h"
#include "scenes/MenuSettings.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {
namespace {

// Used for the page itself and for spacing the offers, so the two stay in step.
constexpr float kPageWidth = 1000.0f;
constexpr Vec2 kOfferSize{280.0f, 110.0f};

// The operation is both the button's object name and the call it makes. The note is only shown,
// while the hint works from `diamonds`, so the two must be changed together. Offers paid by video
// leave `diamonds` out and keep 0, which means no hint.
struct Offer {
    const char* operation;
    const char* sprite;
    std::string caption;
    std::string note;  // under the button: what it costs or needs
    int diamonds = 0;  // its price in diamonds, hinted at when the balance falls short
};

// Returns the object's Animator, adding one if there is none. Many offers share the diamond label,
// so the first hint creates its Animator and the later ones reuse it. "steady" is set just on
// creation, which leaves an Animator that was already there as it was.
Animator& steadyAnimator(GameObject& object) {
    Animator* animator = object.getComponent<Animator>();
    if (!animator) {
        animator = &object.addComponent<Animator>();
        animator->setBool("steady", false);
    }
    return *animator;
}

// The hint runs ahead of the purchase, while the balance it reads is the one the purchase sees.
ShortBalanceHint& addShortBalanceHint(Button& control, Label& balance, std::string_view currency) {
    // The caller still has to set `price` or `priceLabel` on the returned hint, since a fixed
    // offer and a car get their price in different ways.
    ShortBalanceHint& hint = control.gameObject().addComponent<ShortBalanceHint>();
    hint.control = &steadyAnimator(control.gameObject());
    hint.balance = &steadyAnimator(balance.gameObject());
    hint.currency = std::string(currency);
    // The button already holds its purchase binding, so the check is inserted at the front.
    // Appended, it would read the balance after the purchase had changed it.
    control.onClick.insert(control.onClick.begin(), Binding{&hint, "Check"});
    return hint;
}

// A row of offers across a page, evenly spaced; each button is named after its operation. An
// offer paid in diamonds hints at a short `diamonds` balance.
void addOffers(Engine& e, GameObject& page, ShopingCArt& shop, std::span<const Offer> offers,
               float y, Label* diamonds = nullptr) {
    // Each offer is centred in its share of the page. Three offers give a step of 333.3 and
    // centres at -333.3, 0 and 333.3; two give 500 and centres at -250 and 250. Four would give a
    // step of 250, less than the button width of 280, and the buttons would overlap.
    const float step = kPageWidth / static_cast<float>(offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const Offer& offer = offers[i];
        const float x = step * (static_cast<float>(i) + 0.5f) - kPageWidth * 0.5f;
        Button& button =
            addButton(e, offer.operation, &page, {.position = {x, y}, .size = kOfferSize},
                      offer.sprite, {{&shop, offer.operation}}, offer.caption, 30);
        // Anchored to the button's bottom edge with its pivot at the top, so the note hangs 4
        // below the button and moves with it.
        addLabel(e, std::string(offer.operation) + "Note", &button.gameObject(),
                 {.anchor = {0.5f, 0},
                  .pivot = {0.5f, 1},
                  .position = {0, -4},
                  .size = {kOfferSize.x, 30}},
                 20, offer.note);
        // Both parts are needed: a free offer has no price to check, and a page that passes no
        // label has no balance to blink.
        if (offer.diamonds > 0 && diamonds)
            addShortBalanceHint(button, *diamonds, keys::diamond).price = offer.diamonds;
    }
}

// Pages share one size and place inside the frame, so two open at once would overlap. Each starts
// hidden.
GameObject& addPage(Engine& e, GameObject& frame, const char* name, const char* title) {
    Image& page = addImage(e, name, &frame, {.position = {0, -50}, .size = {kPageWidth, 460}},
                           "ui.panel.inner");
    addLabel(e, std::string(name) + "Title", &page.gameObject(),
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -14}, .size = {600, 50}}, 36,
             title);
    page.gameObject().setActive(false);
    return page.gameObject();
}

GameObject& buildPetrolPage(Engine& e, GameObject& frame, ShopingCArt& shop) {
    GameObject& page = addPage(e, frame, "PetrolPage", "PETROL");
    const std::array<Offer, 2> offers = {{
        {"fullTank", "ui.button.gold", "FULL TANK", "3 diamonds", 3},
        {"videoAdForPetrol", "ui.button.video", "+1 DRIVE", "watch a video"},
    }};
    addOffers(e, page, shop, offers, -20, shop.DaimondTExt);
    return page;
}

GameObject& buildDiamondPage(Engine& e, GameObject& frame, ShopingCArt& shop) {
    GameObject& page = addPage(e, frame, "DiamondPage", "DIAMONDS");
    // The same thresholds go into shop.priceList in buildShop, so the notes show the figures the
    // shop is given. Index 0 belongs to the smallest pack, index 5 to the largest.
    const auto& needs = kDiamondPackThresholds;
    // A minimum balance, never spent: the pack is there "at" that many coins.
    const auto note = [](int threshold) { return "at " + menu::decimal(threshold) + " coins"; };
    const std::array<Offer, 3> small = {{
        {"Diamond_20", "ui.button.blue", "20", note(needs[0])},
        {"Diamond_130", "ui.button.blue", "130", note(needs[1])},
        {"Diamond_250", "ui.button.blue", "250", note(needs[2])},
    }};
    const std::array<Offer, 3> large = {{
        {"Diamond_500", "ui.button.blue", "500", note(needs[3])},
        {"Diamond_1000", "ui.button.blue", "1000", note(needs[4])},
        {"Diamond_1800", "ui.button.blue", "1800", note(needs[5])},
    }};
    // No diamond label is passed, as these packs cost no diamonds. The heights 60 and -110 leave
    // room for the notes: the upper notes end at -29 and the lower buttons start at -55.
    addOffers(e, page, shop, small, 60);
    addOffers(e, page, shop, large, -110);
    return page;
}

GameObject& buildCoinsPage(Engine& e, GameObject& frame, ShopingCArt& shop) {
    GameObject& page = addPage(e, frame, "CoinsPage", "COINS");
    // The operation numbers run against the amounts: CoinButton5 is the smallest offer and
    // CoinButton1 the largest. The rate is the same for all five, 500 coins a diamond, as in 10000
    // for 20 and 50000 for 100.
    const std::array<Offer, 3> small = {{
        {"CoinButton5", "ui.button.gold", "10000", "20 diamonds", 20},
        {"CoinButton4", "ui.button.gold", "20000", "40 diamonds", 40},
        {"CoinButton3", "ui.button.gold", "30000", "60 diamonds", 60},
    }};
    const std::array<Offer, 3> large = {{
        {"CoinButton2", "ui.button.gold", "40000", "80 diamonds", 80},
        {"CoinButton1", "ui.button.gold", "50000", "100 diamonds", 100},
        {"CoinButtonVideoAD", "ui.button.video", "+300", "watch a video"},
    }};
    addOffers(e, page, shop, small, 60, shop.DaimondTExt);
    addOffers(e, page, shop, large, -110, shop.DaimondTExt);
    return page;
}

// A tab closes whatever page is open and opens its own.
void addTab(Engine& e, GameObject& frame, ShopingCArt& shop, const char* name,
            const char* operation, float x, const char* caption) {
    // The bindings are listed in the order they must run: BackButton has to come before the page's
    // operation, or it would close the page that was just opened.
    addButton(e, name, &frame,
              {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, -20}, .size = {200, 60}},
              "ui.tab", {{&shop, "BackButton"}, {&shop, operation}, {&shop, "SetData"}}, caption,
              26);
}

Label& addBalance(Engine& e, GameObject& frame, const char* name, const char* icon, float x) {
    addImage(e, std::string(name) + "Icon", &frame,
             {.anchor = {1, 1}, .position = {x, -50}, .size = {36, 36}}, icon);
    return addLabel(
        e, std::string(name) + "Text", &frame,
        {.anchor = {1, 1}, .pivot = {0, 0.5f}, .position = {x + 24, -50}, .size = {120, 36}}, 26,
        {}, TextAlign::Left);
}

}  // namespace

void buildShop(Engine& engine, const MenuBehaviours& b) {
    ShopingCArt& shop = b.shop;
    shop.data = &b.data;
    shop.priceList = kDiamondPackThresholds;
    Image& root = addImage(engine, "ShopRoot", &b.layer, {.size = {1280, 720}}, "ui.panel",
                           Vec4(0.0f, 0.0f, 0.0f, 0.7f));
    Image& frame =
        addImage(engine, "ShopFrame", &root.gameObject(), {.size = {1100, 640}}, "ui.panel");
    GameObject& f = frame.gameObject();
    addButton(engine, "BackButton", &f,
              {.anchor = {0, 1}, .pivot = {0, 1}, .position = {20, -20}, .size = {70, 60}},
              "ui.arrow.left", {{&shop, "BackButton"}})
        .role = ControlRole::Close;
    // The tabs' object names end in 2 because the petrol gauge and the balance pills already have
    // buttons named after these operations.
    addTab(engine, f, shop, "PetrolTankButton2", "PetrolTankButton", -330, "PETROL");
    addTab(engine, f, shop, "DaimondButton2", "DaimondButton", -110, "DIAMONDS");
    addTab(engine, f, shop, "coinsButton2", "coinsButton", 110, "COINS");
    shop.coinText = &addBalance(engine, f, "ShopCoin", "ui.coin", -300);
    // Must be set before the pages are built. The petrol and coin pages pass this pointer to
    // addOffers, and while it is null their hints are left out without any error.
    shop.DaimondTExt = &addBalance(engine, f, "ShopDiamond", "ui.diamond", -150);
    // The entries carry no names, so their order is part of the contract with ShopingCArt: root,
    // petrol, diamonds, coins, frame.
    shop.shop = {&root.gameObject(), &buildPetrolPage(engine, f, shop),
                 &buildDiamondPage(engine, f, shop), &buildCoinsPage(engine, f, shop), &f};
    // A car too dear opens the shop on its coins, which shows the balances and blinks the coins.
    if (b.menu.purchaseButton && b.menu.PurchasePrice)
        if (Button* buy = b.menu.purchaseButton->getComponent<Button>()) {
            // The hint reads the price from the label and not from a number, because the car on
            // offer changes while the button stays the same.
            addShortBalanceHint(*buy, *shop.coinText, keys::coins).priceLabel =
                b.menu.PurchasePrice;
            // Appended, so it runs after the purchase, while the hint's check was put in front:
            // the order is check, purchase, SetData.
            buy->onClick.push_back(Binding{&shop, "SetData"});
        }
    // Root, frame and pages are each switched off on their own, so opening the shop means
    // switching on the root, the frame and one page.
    f.setActive(false);
    root.gameObject().setActive(false);
}

// The panel is a child of the layer and not of the shop window, so a message can be shown while
// the shop is closed.
void buildMessagePanel(Engine& engine, const MenuBehaviours& b) {
    Image& panel = addImage(engine, "MsgPanel", &b.layer, {.position = {0, 60}, .size = {640, 110}},
                            "ui.panel.message");
    b.shop.MsgText = &addLabel(engine, "MsgText", &panel.gameObject(), {.size = {600, 90}}, 34);
    b.shop.MsgPanel = &panel.gameObject();
    panel.gameObject().setActive(false);
}

}  // namespace varno::menuscene
