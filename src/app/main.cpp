// varno: the game. With no arguments it opens a window and shows the menu; --headless runs the
// same game with no window, sound or GPU, driven by the console.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/ProgramCommand.h"
#include "app/Settings.h"
#include "platform/Log.h"

#ifdef VARNO_HAS_WINDOW
#include "app/WindowedRunner.h"
#endif

namespace {

// Standard output belongs to the console's answers; the log goes to standard error.
void setUpLog() {
    auto logger = spdlog::stderr_color_mt("varno");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
}

}  // namespace

int main(int argc, char** argv) {
    const varno::ParseResult parsed = varno::parseCommandLine(argc, argv);
    if (!parsed.run) {
        std::cout << parsed.out;
        std::cerr << parsed.err;
        return parsed.exitCode;
    }
    const varno::CommandLine& cli = parsed.commandLine;
    if (const std::string refusal = varno::refusalOf(cli); !refusal.empty()) {
        std::cerr << refusal;
        return 2;
    }
    setUpLog();
    const std::string settingsPath =
        cli.settings.empty() ? varno::defaultSettingsPath() : cli.settings;
    const varno::SettingsLoad settings = varno::loadSettings(settingsPath);
    if (!settings.message.empty()) varno::log::warn(settings.message);
    if (!settings.unknownKeys.empty()) varno::log::warn(settings.unknownKeys);

    try {
        if (cli.headless) return varno::runHeadless(cli, settings.settings);
#ifdef VARNO_HAS_WINDOW
        return varno::runWindowed(cli, settings.settings);
#else
        std::cerr << "varno: this build has no window; run it as `" << varno::programCommand()
                  << " --headless --autopilot --frames 3600` or with a --script\n";
        return 2;
#endif
    } catch (const varno::ProfileRefused& refused) {
        std::cerr << "varno: " << refused.what() << std::endl;
        return refused.exitCode();
    }
}
