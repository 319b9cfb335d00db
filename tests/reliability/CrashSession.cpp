/*
 * Writes a random console script and reads back the states its reports print. ScriptWriter frames
 * each report with two echo lines of the same number and asks for the keys in the order of
 * watchedKeys(); completeReports() walks the same list, so the printed values need no key names.
 * The frame and the key order must stay the same on both sides.
 */
#include "reliability/CrashSession.h"

#include <array>
#include <sstream>

#include "reliability/GameKeys.h"

namespace varno::test {
namespace {

constexpr const char* kIntProbe = "KillProbe";
constexpr const char* kFloatProbe = "KillProbeFloat";

// Balances below these get topped up, so that the purchases have something to buy with.
constexpr int kLowCoins = 20000;
constexpr int kLowDiamonds = 50;

std::vector<std::string> allKeys() {
    std::vector<std::string> out;
    for (const GameKey& key : gameKeys())
        out.push_back(key.name);
    out.emplace_back(kIntProbe);
    out.emplace_back(kFloatProbe);
    return out;
}

class ScriptWriter {
public:
    // A line that may write, and the report after it.
    void line(const std::string& text) {
        text_ << text << '\n';
        report();
    }
    // The number goes up only with the closing echo, so both frame lines of a report carry it:
    // "report 0" and "end 0", then "report 1".
    void report() {
        text_ << "echo report " << reports_ << '\n';
        for (const std::string& key : watchedKeys())
            text_ << "profile get " << key << '\n';
        text_ << "echo end " << reports_++ << '\n';
    }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    int reports_ = 0;
};

// A key missing from the state counts as 0, so an empty `found` leads to both top-ups. A value
// that does not start with a number makes std::stoi throw.
int valueOf(const ProfileState& state, const char* key) {
    const auto it = state.find(key);
    return it == state.end() ? 0 : std::stoi(it->second);
}

void drive(ScriptWriter& w, std::mt19937& random) {
    w.line("scene 1");
    w.line("step 2");
    if (random() % 2) w.line("call CarMovement.BuyDouble");
    w.line("click $TaptoStart");
    w.line("step " + std::to_string(10 + random() % 40) + " 0.05");
    // A countdown nearly run out, so that the drive ends soon.
    w.line("set CarMovement.timeGO 0.5");
    w.line("until CarMovement.startRun == false 3000 0.05");
    w.line("click $no_continue");
    w.line("step 2");
    w.line("scene 0");
    w.line("step 3");
}

void purchase(ScriptWriter& w, std::mt19937& random) {
    static const std::array<const char*, 12> kCalls = {"call MenuManager.PurchaseButtonAcc",
                                                       "call MenuManager.PurchaseButtonSpeed",
                                                       "call MenuManager.PurchaseButtonResist",
                                                       "call MenuManager.PurchaseButtonTurbo",
                                                       "call MenuManager.nextCar",
                                                       "call MenuManager.CarpurchaseButton",
                                                       "call ShopingCArt.fullTank",
                                                       "call ShopingCArt.CoinButton1",
                                                       "call ShopingCArt.CoinButton3",
                                                       "call Spinner.PurchaseSpin",
                                                       "call Spinner.Spin",
                                                       "step 120 0.05"};
    w.line(kCalls[random() % kCalls.size()]);
}

}  // namespace

const std::vector<std::string>& watchedKeys() {
    static const std::vector<std::string> keys = allKeys();
    return keys;
}

std::string crashScript(std::mt19937& random, int actions, const ProfileState& found, long epoch) {
    ScriptWriter w;
    // Goes ahead of the top-ups, so that the first report shows the balances as they were found.
    w.line("clock set " + std::to_string(epoch));
    if (valueOf(found, "coins") < kLowCoins) w.line("profile set coins int 200000");
    if (valueOf(found, "diamond") < kLowDiamonds) w.line("profile set diamond int 1000");
    w.line("scene 0");
    w.line("step 3");
    for (int a = 0; a < actions; ++a) {
        // Values 2 and 3 both go to the default, so about half of the actions are purchases, a
        // quarter drives and a quarter probe writes.
        switch (random() % 4) {
            case 0:
                drive(w, random);
                break;
            case 1:
                w.line("profile set " + std::string(kIntProbe) + " int " +
                       std::to_string(static_cast<int>(random() % 1000000)));
                // A line with a report of its own, so a report can hold the new int beside the old
                // float. The fraction .25 is exact in binary: a value such as 7.25 is held without
                // rounding.
                w.line("profile set " + std::string(kFloatProbe) + " float " +
                       std::to_string(static_cast<int>(random() % 1000)) + ".25");
                break;
            default:
                purchase(w, random);
                break;
        }
    }
    return w.text();
}

std::vector<ProfileState> completeReports(const std::string& output) {
    std::vector<ProfileState> reports;
    // A line cut off by the kill is no line.
    std::istringstream in(output.substr(0, output.rfind('\n') + 1));
    std::string line;
    const std::vector<std::string>& keys = watchedKeys();
    while (std::getline(in, line)) {
        if (line.rfind("report ", 0) != 0) continue;
        ProfileState state;
        // The count is tested before getline(), so the line after the last value is left for the
        // check of the end line.
        for (std::size_t k = 0; k < keys.size() && std::getline(in, line); ++k)
            state[keys[k]] = line;
        // A short state means that the output ran out. Reading stops at the first broken report;
        // the ones before it are still returned.
        if (state.size() != keys.size() || !std::getline(in, line) || line.rfind("end ", 0) != 0)
            break;
        reports.push_back(std::move(state));
    }
    return reports;
}

}  // namespace varno::test
