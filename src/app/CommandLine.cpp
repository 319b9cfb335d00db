/*
 * Turns the program's arguments into a CommandLine with CLI11 and words the answer for each way
 * parsing can end. parseCommandLine binds the options straight to the fields of its result, so
 * CLI11 fills them during the parse and a field whose option is absent keeps its default. The
 * validators run in that same parse: a returned reason refuses the value, an empty string accepts
 * it. refusalOf comes after a successful parse. Neither function prints or exits; the text goes
 * back to the caller.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Settings.h"

namespace varno {
namespace {

// Shared by the help, the answer to a parse error and one of refusalOf's messages; a new option
// has to be added here by hand as well as in addOptions.
constexpr const char* kUsage =
    "Usage: varno [--headless] [--script FILE|-] [--profile PATH] [--settings PATH] [--seed N]\n"
    "             [--frames N] [--screenshot FILE.png] [--width W --height H] [--fullscreen]\n"
    "             [--autopilot] [--help] [--version]\n";

constexpr const char* kControls =
    "Controls:\n"
    "  Left/A, Right/D    change lanes; in the garage, the previous or next car\n"
    "  Up, Down           move the focus over the buttons on screen\n"
    "  Space, Enter       start the drive, press the focused or the play button\n"
    "  Esc, P             pause and resume; close the shop, the wheel or a page\n"
    "  F11, Alt+Enter     full screen and back    F3  frame time\n"
    "  Mouse or touch     press the buttons on screen; hold the arrows to steer\n"
    "  Gamepad            d-pad or stick steers, south presses, east goes back\n"
    "Progress: $XDG_DATA_HOME/varno/profile.db (~/.local/share/varno/profile.db)\n"
    "Settings: $XDG_CONFIG_HOME/varno/settings.json (~/.config/varno/settings.json)\n";

// The usage line written out in full: CLI11's own would say only "[OPTIONS]".
class UsageFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App*, std::string) const override { return kUsage; }
};

// More digits than this could overflow the conversion, which would then clamp silently.
constexpr std::size_t kMaxDigits = 18;
// Eighteen nines, the largest number kMaxDigits lets through, so a range with this maximum has no
// upper bound of its own. wholeNumberWanted recognises it and says "or more" instead of naming it.
constexpr std::uint64_t kNoLimit = 999999999999999999u;

std::string wholeNumberWanted(std::uint64_t min, std::uint64_t max) {
    if (max == kNoLimit) return "a whole number of " + std::to_string(min) + " or more";
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// Digits only, so that "-5", "+5", "0x10" and "1e3" are refused; leading zeros are dropped so
// that the conversion, which honours C prefixes, never reads "010" as octal. Every number
// option says what it wants in the same words, whatever the fault.
CLI::Validator wholeNumber(std::uint64_t min, std::uint64_t max = kNoLimit) {
    // The text is changed in place, which is why the options attach this with transform and not
    // check: CLI11 then converts the shortened text, not what was typed.
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            const std::string wanted = wholeNumberWanted(min, max);
            const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            });
            if (!digits) return "expected " + wanted + ", got \"" + text + "\"";
            // Keeps the last digit even when all are zeros: "007" becomes "7", and in "000" the
            // search finds nothing, so two characters go and "0" remains.
            text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
            if (text.size() > kMaxDigits) return "the number " + text + " is too large";
            const std::uint64_t value = std::stoull(text);
            if (value < min || value > max) return "expected " + wanted + ", got " + text;
            return {};
        },
        "");
}

// The ending is compared on a lower-case copy, so "Shot.PNG" passes and keeps its case. A bare
// ".png" is refused, as it has no name before the ending.
const CLI::Validator kPngFile(
    [](std::string& text) -> std::string {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const bool png = lower.size() > 4 && lower.ends_with(".png");
        return png ? std::string() : "expected a file name ending in .png, got \"" + text + "\"";
    },
    "");

// An empty VARNO_PROFILE means "not set"; an empty path given as an option is a mistake, not
// a wish for the default.
const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string {
        return text.empty() ? "expected a file's path, got \"\" (leave the option out for the "
                              "default place)"
                            : std::string();
    },
    "");

// CLI11 holds references to the fields of line and writes to them during the parse, so line must
// stay in place until app.parse has returned.
void addOptions(CLI::App& app, CommandLine& line) {
    app.add_flag("--headless", line.headless, "Run with no window, sound or GPU");
    app.add_option("--script", line.script, "Run the console script in FILE (- for standard input)")
        ->type_name("FILE|-");
    app.add_option("--profile", line.profile, "Profile file (default: the user's data directory)")
        ->check(kNotEmpty)
        ->envname("VARNO_PROFILE")
        ->type_name("PATH");
    app.add_option("--settings", line.settings,
                   "Settings file (default: the user's config directory)")
        ->check(kNotEmpty)
        ->type_name("PATH");
    app.add_option("--seed", line.seed, "Seed of the random generator (default 1)")
        ->transform(wholeNumber(0, std::numeric_limits<std::uint32_t>::max()))
        ->type_name("N");
    // Zero is allowed and differs from leaving the option out: the field then stays at -1, which
    // means no limit.
    app.add_option("--frames", line.frames, "Exit after N frames")
        ->transform(wholeNumber(0))
        ->type_name("N");
    app.add_option("--screenshot", line.screenshot, "Write the last frame to FILE.png")
        ->check(kPngFile)
        ->type_name("FILE.png");
    const CLI::Validator size = wholeNumber(1, kMaxWindowSize);
    CLI::Option* width = app.add_option("--width", line.width, "Window width, 1 to 16384 pixels")
                             ->transform(size)
                             ->type_name("W");
    CLI::Option* height =
        app.add_option("--height", line.height, "Window height, 1 to 16384 pixels")
            ->transform(size)
            ->type_name("H");
    // Required both ways, so that either one alone is a parse error.
    width->needs(height);
    height->needs(width);
    app.add_flag("--fullscreen", line.fullscreen, "Open the window full screen");
    app.add_flag("--autopilot", line.autopilot, "Let the game drive itself");
    app.set_version_flag("--version", std::string("varno ") + VARNO_VERSION,
                         "Print the version and exit");
}

// CLI11 wants the arguments without the program's name, last first.
std::vector<std::string> reversedArguments(int argc, char** argv) {
    // From {varno, --seed, 7} comes {7, --seed}. With argc 0 or 1 the loop does not run and the
    // empty list parses as no options.
    std::vector<std::string> args;
    for (int i = argc - 1; i >= 1; --i)
        args.emplace_back(argv[i]);
    return args;
}

// Reasons are shown on one line, whatever CLI11 puts in them.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

ParseResult parseCommandLine(int argc, char** argv) {
    CLI::App app("", "varno");
    app.formatter(std::make_shared<UsageFormatter>());
    app.footer(kControls);
    ParseResult result;
    addOptions(app, result.commandLine);
    std::vector<std::string> args = reversedArguments(argc, argv);
    try {
        // Requests for help and version arrive as exceptions too, and CLI11 derives both from
        // ParseError, so their handlers must stand before the general one or --help would end with
        // exit code 2.
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        result.out = app.help();
        return result;
    } catch (const CLI::CallForVersion& version) {
        result.out = std::string(version.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = 2;
        result.err = "varno: " + oneLine(error.what()) + "\n" + app.help();
        return result;
    }
    // Reached only when nothing was thrown. After a fault run stays false, though options read
    // before it may already have changed commandLine.
    result.run = true;
    return result;
}

// The first combination that fits gives the message. --frames 0 counts as something to do, since
// only a negative count means no limit.
std::string refusalOf(const CommandLine& line) {
    if (line.headless && !line.screenshot.empty())
        return std::string(
                   "varno: --screenshot needs a window and --headless has none: leave out "
                   "--headless (SDL_VIDEODRIVER=offscreen draws without a display)\n") +
               kUsage;
    // With no window, no script, no frame limit and no driver it would run unseen for ever.
    if (line.headless && line.script.empty() && line.frames < 0 && !line.autopilot)
        return "varno: --headless has nothing to do: give it --script FILE, --frames N or "
               "--autopilot\n";
    return {};
}

}  // namespace varno
