/*
 * Runs the sponsor breaks, service pages, quit question and frame statistics that lie over the
 * game. Update polls the local ad provider and the local services, and turns what they report into
 * a running ad clock or an open page. Paint draws that state and keeps the canvas, which pointer
 * then uses for its hit tests, so a paint has to come before the first press. Input goes to the
 * quit question first, then to the ad, then to the page, the reverse of the order in which they
 * are painted.
 */
#include "app/Overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/EngineSetup.h"
#include "platform/Engine.h"
#include "scenes/art/IconShapes.h"
#include "services/AchievementProgress.h"
#include "services/AdsManager.h"
#include "services/RewardNotes.h"

namespace varno::ui {
namespace {

using shapes::rgba;

// Both the length of the rewarded countdown and the moment update finishes the ad as watched.
constexpr float kRewardedSeconds = 5.0f;
// Once this has passed the interstitial may be closed; it stays up until somebody does so.
constexpr float kInterstitialSeconds = 3.0f;
const Vec2 kPageSize{720.0f, 560.0f};  // the leaderboard and achievements panel

// Null when the engine runs with another ad provider, so callers test the result before using it.
LocalAds* localAds(Engine& e) {
    return dynamic_cast<LocalAds*>(&e.ads());
}
LocalServiceControl* localServices(Engine& e) {
    return dynamic_cast<LocalServiceControl*>(&e.services());
}

// The best score the service keeps for the leaderboard, from earlier runs too.
std::int64_t bestScore(Engine& e) {
    const LocalServiceControl* s = localServices(e);
    // Any other service yields 0, which the page then prints as the best distance.
    return s ? s->bestScore(gameSettings().services.leaderboardId) : 0;
}

// Without a local provider this is false, so a true result also guarantees that localAds is not
// null; update relies on that when it reads the kind of ad.
bool adOnScreen(Engine& e) {
    const LocalAds* ads = localAds(e);
    return ads && std::strcmp(ads->showing(), "none") != 0;
}

Rect centred(const Vec2& c, const Vec2& size) {
    return Rect{c - size * 0.5f, c + size * 0.5f};
}

// The sponsor's own product, drawn: a can of a made-up fizzy drink.
void drinkCan(UiBatch& b, const Vec2& c, float h) {
    const float w = h * 0.5f;
    // The shadow goes first, shifted right and down, so that the can drawn next covers most of it.
    b.box(centred(c + Vec2(6.0f, -8.0f), Vec2(w, h)), rgba(0x000000, 0.35f),
          {.radius = w * 0.2f, .softness = 10.0f});
    b.gradientBox(centred(c, Vec2(w, h)), rgba(0xff5a3c), rgba(0xb81f2e), {.radius = w * 0.2f});
    b.box(centred(c + Vec2(0.0f, h * 0.46f), Vec2(w * 0.9f, h * 0.06f)), rgba(0xd6dbe2),
          {.radius = w * 0.1f});
    b.box(centred(c - Vec2(0.0f, h * 0.46f), Vec2(w * 0.9f, h * 0.06f)), rgba(0xd6dbe2),
          {.radius = w * 0.1f});
    b.box(centred(c, Vec2(w, h * 0.22f)), rgba(0xffd24a));
    b.text("ROCKET", centred(c, Vec2(w * 0.95f, h * 0.2f)), h * 0.1f, TextAlign::Center,
           rgba(0x7a1020), 0.0f);
    b.star(c + Vec2(0.0f, h * 0.25f), w * 0.22f, rgba(0xfff1a8));
}

}  // namespace

void Overlays::update(Engine& engine, float realDt) {
    const bool shown = adOnScreen(engine);
    // Only the change from no ad to an ad restarts the clock and reads the kind; both then hold
    // for the whole break.
    if (shown && !adShown_) {
        adSeconds_ = 0.0f;
        rewarded_ = std::strcmp(localAds(engine)->showing(), "rewarded") == 0;
    }
    adShown_ = shown;
    if (shown) {
        adSeconds_ += realDt;
        // Only a rewarded break ends by itself, and not in a scripted run, where the console
        // decides the outcome.
        if (!scripted_ && rewarded_ && adSeconds_ >= kRewardedSeconds) closeAd(engine, true);
    }
    if (LocalServiceControl* s = localServices(engine)) {
        // The service counts how often a page was asked for, so a count above the one last seen
        // means a new request. A page the player closed therefore stays closed until the count
        // rises again. If both counts rose since the last update, the achievements page wins
        // because it is tested second.
        if (s->leaderboardShown() > leaderboardSeen_) page_ = Page::Leaderboard;
        if (s->achievementsShown() > achievementsSeen_) page_ = Page::Achievements;
        leaderboardSeen_ = s->leaderboardShown();
        achievementsSeen_ = s->achievementsShown();
    }
}

bool Overlays::blocking(Engine& engine) const {
    return adOnScreen(engine) || page_ != Page::None || quit_.open();
}

void Overlays::answered(Engine& engine, QuitQuestion::Answer answer) {
    if (answer != QuitQuestion::Answer::Quit) return;
    // Set along with the repeated request, so that whoever handles quitRequested can tell a
    // confirmed quit from one that still needs the question.
    quitConfirmed_ = true;
    engine.quitRequested = true;
}

void Overlays::confirm(Engine& engine) {
    if (quit_.open()) answered(engine, quit_.answer(true));
}

bool Overlays::covers(Engine& engine) const {
    return adOnScreen(engine);
}

void Overlays::closeAd(Engine& engine, bool watched) {
    LocalAds* ads = localAds(engine);
    if (!ads) return;
    if (watched)
        ads->finish();
    else
        ads->close();
    // Cleared here instead of waiting for the next update: an ad that starts right after this one
    // then counts as new and gets a fresh clock.
    adShown_ = false;
}

// An ad's close sits in the canvas's corner; a page's on its panel, off the menu's own buttons.
Rect Overlays::closeButton(const Canvas& canvas) const {
    // Painting and hit testing both take the button from here, so they agree. The centre lies 44
    // units in from the panel's top right corner, and the 72 unit square is a little larger than
    // the drawn disc, which is 60 across.
    if (page_ != Page::None)
        return centred(canvas.rect().centre() + kPageSize * 0.5f - Vec2(44.0f), Vec2(72.0f));
    const Vec2 corner = canvas.size - Vec2(56.0f);
    return centred(corner, Vec2(72.0f));
}

void Overlays::pointer(Engine& engine, const Vec2& point, bool down) {
    // The open question takes the pointer alone; an ad or page beneath it sees neither press nor
    // release.
    if (quit_.open()) return answered(engine, quit_.pointer(canvas_, point, down));
    const bool onClose = closeButton(canvas_).contains(point);
    if (down) {
        pressedClose_ = onClose;
        return;
    }
    // A click needs the press and the release on the button. The flag is cleared at each release,
    // so an old press cannot complete a later click.
    const bool clicked = pressedClose_ && onClose;
    pressedClose_ = false;
    if (adOnScreen(engine)) {
        // The interstitial's close shows once its countdown ran out; a rewarded break can be
        // left at any time, without its reward.
        const bool closable = rewarded_ || adSeconds_ >= kInterstitialSeconds;
        if (clicked && closable) closeAd(engine, false);
        // The ad swallows the release even when it may not close yet, so a page underneath stays
        // open.
        return;
    }
    // A release anywhere off the button closes the page, inside the panel too. A release on the
    // button counts only if the press began there.
    if (page_ != Page::None && (clicked || !onClose)) page_ = Page::None;
}

void Overlays::escape(Engine& engine) {
    if (quit_.open()) return answered(engine, quit_.answer(false));
    if (adOnScreen(engine)) {
        // The same condition as for a click on the close button, so Esc cannot skip the
        // interstitial's countdown.
        if (rewarded_ || adSeconds_ >= kInterstitialSeconds) closeAd(engine, false);
        return;
    }
    page_ = Page::None;
}

void Overlays::paintAd(const Canvas& canvas, UiBatch& b) {
    const Rect all = canvas.rect();
    const Vec2 c = all.centre();
    b.gradientBox(all, rgba(0x3a0f5c), rgba(0x12061f), {});
    // Dividing by 8 puts the first of the nine stripes on the left edge and the last on the right
    // edge.
    for (int i = 0; i < 9; ++i) {
        const float x = all.min.x + all.size().x * (static_cast<float>(i) / 8.0f);
        b.turnedBox(Vec2(x, c.y), Vec2(18.0f, all.size().y), 25.0f, rgba(0xff5a3c, 0.08f));
    }
    b.box(Rect{Vec2(24.0f, all.max.y - 64.0f), Vec2(210.0f, all.max.y - 24.0f)}, rgba(0xffd24a),
          {.radius = 8.0f});
    b.text("SPONSORED", Rect{Vec2(24.0f, all.max.y - 64.0f), Vec2(210.0f, all.max.y - 24.0f)},
           24.0f, TextAlign::Center, rgba(0x2b1d4d), 0.0f);
    drinkCan(b, c + Vec2(-260.0f, 0.0f), 320.0f);
    b.text("ROCKET FIZZ", Rect{c + Vec2(-60.0f, 40.0f), c + Vec2(480.0f, 150.0f)}, 72.0f,
           TextAlign::Left, rgba(0xffffff));
    b.text("The drink that never brakes.", Rect{c + Vec2(-60.0f, -20.0f), c + Vec2(480.0f, 40.0f)},
           32.0f, TextAlign::Left, rgba(0xffd24a));
    const float limit = rewarded_ ? kRewardedSeconds : kInterstitialSeconds;
    // Rounding up keeps the 1 on screen until the time is really over: an interstitial at 2.1
    // seconds has 0.9 left and shows 1, at 3.0 it shows 0. Zero thus coincides with the moment
    // pointer and escape accept a close. The clock runs on past the limit, hence the floor at 0.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, limit - adSeconds_)));
    const Vec2 dial = c + Vec2(60.0f, -140.0f);
    b.circle(dial, 46.0f, rgba(0x000000, 0.45f));
    // A radius of half the box makes the border a ring, which fills as the time passes.
    b.box(centred(dial, Vec2(92.0f)), rgba(0xffd24a),
          {.radius = 46.0f, .border = 7.0f, .fill = std::clamp(adSeconds_ / limit, 0.0f, 1.0f)});
    std::snprintf(line_, sizeof line_, "%d", left);
    b.text(line_, centred(dial, Vec2(80.0f)), 44.0f, TextAlign::Center, rgba(0xffffff));
    const char* note = rewarded_
                           ? (left > 0 ? "Watch to the end for your reward" : "Reward earned!")
                           : (left > 0 ? "The game goes on shortly" : "Tap X to go on");
    b.text(note, Rect{dial + Vec2(70.0f, -30.0f), dial + Vec2(620.0f, 30.0f)}, 30.0f,
           TextAlign::Left, rgba(0xffffff));
    if (rewarded_) paintReward(b, all);
    if (rewarded_ || left == 0) {
        const Rect x = closeButton(canvas);
        b.circle(x.centre(), 30.0f, rgba(0x000000, 0.5f));
        shapes::cross(b, x.centre(), 40.0f, rgba(0xffffff));
    }
}

// The rewarded video says plainly what it pays, in a band along the bottom of the screen.
void Overlays::paintReward(UiBatch& b, const Rect& all) {
    const AdsManager* ads = AdsManager::Instance();
    const std::string_view reward = ads ? rewardNote(ads->ADIndex) : std::string_view{};
    // No ads manager or no note for this ad means no band, rather than a promise without a reward.
    if (reward.empty()) return;
    const Rect band{Vec2(all.min.x, all.min.y + 30.0f), Vec2(all.max.x, all.min.y + 100.0f)};
    b.box(band, rgba(0x000000, 0.55f));
    // A string_view need not end in a null character, so its length is passed along; text too long
    // for the buffer is cut off.
    std::snprintf(line_, sizeof line_, "YOUR REWARD: %.*s", static_cast<int>(reward.size()),
                  reward.data());
    b.text(line_, band, 36.0f, TextAlign::Center, rgba(0xffd24a));
}

void Overlays::paintPage(Engine& engine, const Canvas& canvas, UiBatch& b) {
    const Rect all = canvas.rect();
    b.box(all, rgba(0x05070f, 0.75f));
    const Rect panel = centred(all.centre(), kPageSize);
    b.gradientBox(panel, rgba(0x24305a), rgba(0x141a36), {.radius = 24.0f});
    b.box(panel, rgba(0x7086c8, 0.7f), {.radius = 24.0f, .border = 3.0f});
    const Rect title{Vec2(panel.min.x, panel.max.y - 90.0f), panel.max};
    const bool board = page_ == Page::Leaderboard;
    b.text(board ? "LEADERBOARD" : "ACHIEVEMENTS", title, 44.0f, TextAlign::Center, rgba(0xffd24a));
    const float left = panel.min.x + 50.0f, right = panel.max.x - 50.0f;
    // Content hangs down from here, 110 units below the panel's top: 90 for the title and a gap of
    // 20.
    float y = title.min.y - 20.0f;
    if (board) {
        shapes::trophy(b, Vec2(panel.centre().x, y - 90.0f), 140.0f);
        std::snprintf(line_, sizeof line_, "Best distance: %lld m",
                      static_cast<long long>(bestScore(engine)));
        b.text(line_, Rect{Vec2(left, y - 260.0f), Vec2(right, y - 190.0f)}, 40.0f,
               TextAlign::Center, rgba(0xffffff));
        b.text(engine.services().authenticated() ? "Signed in as You" : "Not signed in",
               Rect{Vec2(left, y - 320.0f), Vec2(right, y - 270.0f)}, 28.0f, TextAlign::Center,
               rgba(0x9fb0e0));
    } else {
        paintAchievements(engine, b, left, right, y);
    }
    const Rect x = closeButton(canvas);
    b.circle(x.centre(), 30.0f, rgba(0x000000, 0.5f));
    shapes::cross(b, x.centre(), 40.0f, rgba(0xffffff));
}

// Each achievement: earned or not, what it asks and how far the player has come.
void Overlays::paintAchievements(Engine& engine, UiBatch& b, float left, float right, float top) {
    const AchievementSettings& a = gameSettings().services.achievements;
    // Row i of the progress list is matched with ids[i], so this order must stay the same as that
    // of achievementProgress.
    const std::array<const std::string*, kAchievementCount> ids = {&a.distance, &a.destroyer,
                                                                   &a.coins, &a.allCars, &a.level};
    LocalServiceControl* s = localServices(engine);
    const auto rows = achievementProgress(engine.store());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AchievementProgress& row = rows[i];
        // Either source is enough: the stored progress has reached the goal, or the service lists
        // the achievement as completed.
        bool done = row.reached();
        if (s)
            for (const std::string& c : s->completed())
                done = done || c == *ids[i];
        const Rect box{Vec2(left, top - 78.0f), Vec2(right, top)};
        b.box(box, rgba(0xffffff, 0.06f), {.radius = 12.0f});
        const Vec2 mark(left + 40.0f, box.centre().y);
        if (done)
            shapes::medal(b, mark, 56.0f);
        else
            b.circle(mark, 24.0f, rgba(0x8a93a8), 5.0f);
        const float textLeft = left + 86.0f;
        b.text(row.title,
               Rect{Vec2(textLeft, box.centre().y), Vec2(right - 150.0f, box.max.y - 4.0f)}, 28.0f,
               TextAlign::Left, done ? rgba(0xffffff) : rgba(0xc8d2f0));
        b.text(row.description,
               Rect{Vec2(textLeft, box.min.y + 6.0f), Vec2(right - 20.0f, box.centre().y)}, 20.0f,
               TextAlign::Left, rgba(0x9fb0e0));
        // Progress past the goal is capped, so 130 of 100 reads "100 / 100".
        std::snprintf(line_, sizeof line_, "%lld / %lld",
                      static_cast<long long>(std::min(row.value, row.goal)),
                      static_cast<long long>(row.goal));
        b.text(done ? "DONE" : line_,
               Rect{Vec2(right - 220.0f, box.centre().y), Vec2(right - 16.0f, box.max.y - 4.0f)},
               24.0f, TextAlign::Right, done ? rgba(0xffd24a) : rgba(0xffffff));
        // Rows are 78 high with a gap of 8. Five of them take 422 units, which with the 110 above
        // ends 28 short of the panel's bottom; a sixth would not fit.
        top -= 86.0f;
    }
}

void Overlays::paintStats(const Canvas& canvas, UiBatch& b, const FrameStats& s) {
    // A strip along the bottom edge: the corners hold the back buttons, the mission card and the
    // steering controls.
    const float middle = canvas.size.x * 0.5f;
    const Rect box{Vec2(middle - 260.0f, 2.0f), Vec2(middle + 260.0f, 28.0f)};
    b.box(box, rgba(0x000000, 0.6f), {.radius = 8.0f});
    std::snprintf(line_, sizeof line_, "%.2f ms  %.0f fps  %d draws  %d models  %d triangles",
                  s.frameMs, s.fps, s.drawCalls, s.instances, s.triangles);
    b.text(line_, Rect{box.min + Vec2(10.0f, 0.0f), box.max - Vec2(10.0f, 0.0f)}, 17.0f,
           TextAlign::Center, rgba(0x9dff3a), 0.0f);
}

void Overlays::paint(Engine& engine, const Canvas& canvas, UiBatch& b, const FrameStats& stats) {
    canvas_ = canvas;
    // Clears whatever transform the earlier drawing left on the batch, since the overlays are laid
    // out in plain canvas units.
    b.setTransform(glm::mat3(1.0f), 1.0f);
    if (adOnScreen(engine)) {
        // The ad's background fills the whole canvas, so what was batched before it need not be
        // drawn.
        b.discardBefore(b.vertices().size());
        paintAd(canvas, b);
    } else if (page_ != Page::None)
        paintPage(engine, canvas, b);
    // Painted after the ad or page so that it lies on top, as it also comes first for input.
    quit_.paint(canvas, b);
    if (stats_) paintStats(canvas, b, stats);
}

}  // namespace varno::ui
