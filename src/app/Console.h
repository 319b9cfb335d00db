#pragma once
// The automation console: one command a line, driving the running game.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/KeyRouting.h"

namespace varno {

class Engine;
class Button;

// What the console needs from the program that runs it.
class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    virtual void stepFrame(float dt) = 0;  // one whole frame (and a render, when windowed)
    // False + reason when no picture can be taken (headless).
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    // True once the program has to stop (the --frames limit, a closed window).
    virtual bool finished() const { return false; }
    // The routing the program's own keys go through, which the console's `key` shares.
    virtual KeyRouting& keys() { return keys_; }
    // What the routing hands back for the host to do (fullscreen, the frame-time panel); a
    // host with no window has nothing to do.
    virtual void keyAction(KeyRouting::Action) {}

private:
    KeyRouting keys_;
};

class Console {
public:
    enum Result { Ok = 0, Failed = 1, BadLine = 2 };

    Console(Engine& engine, ConsoleHost& host, std::ostream& out, std::ostream& err);

    // Runs one line; failures are reported on the error stream as "line N: ...".
    Result run(std::string_view line, int lineNumber);
    // Runs every line until the end or the first failure; the process exit code.
    int runScript(std::istream& in);
    // The same for a script file, or standard input for "-"; 2 when the file cannot be read.
    int runScriptFile(const std::string& path);

private:
    Result execute(const std::vector<std::string>& w, std::string& error);
    Result stepCommand(const std::vector<std::string>& w, std::string& error);
    Result untilCommand(const std::vector<std::string>& w, std::string& error);
    Result expectCommand(const std::vector<std::string>& w, std::string& error);
    Result getCommand(const std::vector<std::string>& w, std::string& error);
    Result setCommand(const std::vector<std::string>& w, std::string& error);
    Result callCommand(const std::vector<std::string>& w, std::string& error);
    Result pointerCommand(const std::vector<std::string>& w, std::string& error);
    Result profileCommand(const std::vector<std::string>& w, std::string& error);
    Result clockCommand(const std::vector<std::string>& w, std::string& error);
    Result adsCommand(const std::vector<std::string>& w, std::string& error);
    Result keyCommand(const std::vector<std::string>& w, std::string& error);
    Button* control(const std::string& path, std::string& error);

    Engine& engine_;
    ConsoleHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    Button* pressed_ = nullptr;  // the control the pointer went down on
    int pressedInLoad_ = 0;      // the scene load it went down in
};

}  // namespace varno
