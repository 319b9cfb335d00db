#pragma once
// The real menu scene, headless, on a UTC clock the test sets, with the menu's behaviours at hand.
#include <string>

#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuText.h"
#include "menu/ShopingCArt.h"
#include "menu/Spinner.h"
#include "profile/FirstVisit.h"
#include "profile/ProfileKeys.h"
#include "support/GameFixture.h"

namespace varno::test {

inline constexpr float kMenuFrame = 1.0f / 60.0f;
// A whole-second moment for the clock (some day in 2026), so that frames of whole seconds keep
// it whole.
inline constexpr int kNow = 300000000;

class MenuFixture : public GameFixture {
protected:
    MenuFixture() { engine->clock().set(kNow); }

    // Opens the menu and runs its first frame (set-up and the timers' first step).
    void openMenu() {
        load(kMenuScene);
        step(1, kMenuFrame);
    }
    // A returning player on a fresh Profile: the first-visit values stored, a full tank with its
    // timer stopped and an idle spin timer, then `adjust` for what the test needs.
    template <class Adjust>
    void openMenuWith(Adjust adjust) {
        ProfileStore& s = engine->store();
        s.clear();
        writeFirstVisitDefaults(s);
        s.setFloat(keys::petrol, 1.0f);
        s.setInt(keys::Petrolstatus, 1);
        s.setInt(keys::Spinstatus, 1);
        adjust(s);
        openMenu();
    }
    void openReturningMenu() {
        openMenuWith([](ProfileStore&) {});
    }

    MenuManager& menu() { return find<MenuManager>(); }
    DataManager& data() { return find<DataManager>(); }
    ShopingCArt& shop() { return find<ShopingCArt>(); }
    Spinner& spinner() { return find<Spinner>(); }

    int storedInt(std::string_view key) { return engine->store().getInt(key); }
    float storedFloat(std::string_view key) { return engine->store().getFloat(key); }
    bool active(const std::string& name) {
        return get("$" + name + ".activeInHierarchy") == "true";
    }
    std::string message() { return active("MsgPanel") ? get("$MsgText.text") : std::string(); }

    void runOk(const std::string& lines) {
        run(lines);
        ASSERT_EQ(lastResult, 0) << "console lines failed: " << lines << "\n" << err.str();
    }
    void click(const std::string& control) { runOk("click $" + control); }
};

}  // namespace varno::test
