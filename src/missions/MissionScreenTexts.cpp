/*
 * Picks a mission's screen text by precedence: end text, then the table of rewordings, then the
 * ladder row. A ladder text that changes therefore changes here too, unless the table overrides
 * it.
 */
#include "missions/MissionScreenTexts.h"

#include <array>

#include "missions/MissionRow.h"

namespace varno {
namespace {

struct ScreenWording {
    int number;
    std::string_view text;
};

// The rows whose screen text is not the drive text.
constexpr std::array<ScreenWording, 11> kScreenWordings = {{
    {32, "Cover 1100 meters distance at the center of lane"},
    {36, "Cover 1440 meters distance at the center of lane"},
    {40, "Cover 1560 meters distance at the center of lane"},
    {114, "Cover 12470 meters distance at the center of lane"},
    {129, "Cover 14500 meters distance at the center of lane"},
    {145, "Cover 14100 meters distance at the center of lane"},
    {162, "Cover 14300 meters distance at the center of lane"},
    {171, "Destroy 16 vehicles with monster"},
    {180, "Cover 14890 meters distance at the center of lane"},
    {189, "Destroy 15 vehicles with tank"},
    {200, "Cover 14990 meters distance at the center of lane"},
}};

}  // namespace

std::string_view missionScreenText(int number) {
    // Tested first because 210 has no ladder row and would otherwise come out empty.
    if (number == kEndOfLadder) return kEndText;
    for (const ScreenWording& w : kScreenWordings)
        if (w.number == number) return w.text;
    // Number 171 was answered from the table above; 33 is not listed, so it takes its row's text.
    const MissionRow* row = findMission(number);
    return row ? row->text : std::string_view{};
}

}  // namespace varno
