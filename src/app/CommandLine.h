#pragma once
// The program's arguments: varno [--headless] [--script FILE|-] [--profile PATH] [--settings PATH]
// [--seed N] [--frames N] [--screenshot FILE.png] [--width W --height H] [--fullscreen]
// [--autopilot] [--help] [--version]. Parsing only reads the arguments and VARNO_PROFILE; no file
// named here is opened.
#include <cstdint>
#include <string>

namespace varno {

struct CommandLine {
    bool headless = false;
    std::string script;      // console script; "-" reads standard input; empty: none
    std::string profile;     // --profile, else VARNO_PROFILE; empty: the default location
    std::string settings;    // empty: defaultSettingsPath()
    std::uint32_t seed = 1;  // the random generator's seed
    long frames = -1;        // exit after this many frames; -1: run until asked to stop
    std::string screenshot;  // PNG written from the last frame; empty: none
    int width = 0;           // window size in pixels, 1..16384; 0: from the settings
    int height = 0;
    bool fullscreen = false;
    bool autopilot = false;

    bool operator==(const CommandLine&) const = default;
};

struct ParseResult {
    bool run = false;  // true: start the game with `commandLine`
    CommandLine commandLine;
    int exitCode = 0;  // when not running: 0 after --help or --version, 2 on a bad argument
    std::string out;   // text for standard output (help, version)
    std::string err;   // text for standard error (the reason and the usage)
};

// argv[0] is the program's own name and is skipped; argc may be 0.
ParseResult parseCommandLine(int argc, char** argv);

// Whether parsed arguments make a run, judged after parsing: the combinations no single option
// can refuse (--headless with nothing to do, --screenshot with no window). Empty when they do;
// else the text for standard error, and the program exits with code 2.
std::string refusalOf(const CommandLine& line);

}  // namespace varno
