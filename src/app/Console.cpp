/*
 * Drives the running game from a script, one command a line. runScript reads lines until the
 * script ends, the host has finished or a line does not return Ok; run parses a line and hands its
 * words to execute, which picks the command's method. The methods reach objects through paths
 * resolved anew for each command and leave a reason in error, which run prints. Frames, key
 * actions and screenshots go through the host. Failed marks an expectation that did not hold,
 * BadLine a command that could not be carried out.
 */
#include "app/Console.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <istream>
#include <ostream>

#include "app/Compare.h"
#include "app/KeyNames.h"
#include "app/LineParser.h"
#include "app/PathResolver.h"
#include "app/ServiceValues.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace varno {
namespace {

constexpr float kDefaultDt = 0.0166667f;
// At the default frame time this is about 1667 seconds of game time, nearly 28 minutes, before
// until gives up.
constexpr long kDefaultUntilFrames = 100000;

bool readCount(const std::string& text, long& out) {
    int v;
    if (!parseInt(text, v) || v < 0) return false;
    out = v;
    return true;
}

bool readDt(const std::string& text, float& out) {
    return parseFloat(text, out) && std::isfinite(out) && out >= 0.0f && out <= 3600.0f;
}

// A root that can never come into being (an unknown class or service value) makes `until` a bad
// line rather than a wait.
bool rootCanExist(Engine& engine, const ParsedPath& path, std::string& error) {
    if (path.rootKind == 'C' && !findClass(path.root)) {
        error = "no behaviour of class '" + path.root + "' in the scene";
        return false;
    }
    // Only the kind of the node matters here; consumed is there because serviceValue asks for it.
    // Roots of other kinds pass, since what they name may still appear.
    std::size_t consumed = 0;
    return path.rootKind != '@' ||
           serviceValue(engine, path, consumed, error).kind != Node::Kind::Invalid;
}

std::string joinFrom(const std::vector<std::string>& w, std::size_t first) {
    std::string s;
    for (std::size_t i = first; i < w.size(); ++i) {
        if (i > first) s += ' ';
        s += w[i];
    }
    return s;
}

}  // namespace

// The engine, the host and both streams are kept by reference and must outlive the console.
Console::Console(Engine& engine, ConsoleHost& host, std::ostream& out, std::ostream& err)
    : engine_(engine), host_(host), out_(out), err_(err) {}

// Returns 0 when the script ends or the host finishes, else the code of the first line that is not
// Ok; the lines after it are not run. Skipped lines are counted too, so the number in a message
// matches the script.
int Console::runScript(std::istream& in) {
    std::string line;
    int number = 0;
    while (!host_.finished()) {
        const LineRead read = readScriptLine(in, line);
        if (read == LineRead::End) break;
        ++number;
        if (read == LineRead::TooLong) {
            err_ << "line " << number << ": longer than " << kMaxScriptLine / (1024 * 1024) << " MB"
                 << std::endl;
            return BadLine;
        }
        if (read == LineRead::Failed) {
            err_ << "line " << number << ": the script cannot be read" << std::endl;
            return BadLine;
        }
        const Result r = run(line, number);
        if (r != Ok) return r;
    }
    return 0;
}

int Console::runScriptFile(const std::string& path) {
    if (path == "-") return runScript(std::cin);
    // On Linux a directory can open as a stream and fail only at the first read, so it is refused
    // here with a clear reason. The error code keeps the test from throwing; a path that cannot be
    // examined goes on to the open below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err_ << "varno: the script '" << path << "' is a directory" << std::endl;
        return BadLine;
    }
    std::ifstream in(path);
    if (!in) {
        err_ << "varno: cannot open script '" << path << "'" << std::endl;
        return BadLine;
    }
    return runScript(in);
}

// A command's fault is printed here, once and with its number, so the commands only fill in error.
// A line marked skip counts as Ok.
Console::Result Console::run(std::string_view line, int lineNumber) {
    ParsedLine parsed;
    std::string error;
    Result r = Ok;
    if (!parseLine(line, parsed, error)) {
        r = BadLine;
    } else if (!parsed.skip) {
        // Game code the line runs (a call, a click, an activation) finishes before any scene
        // load or removal it asks for.
        Engine::CallScope scope(engine_);
        r = execute(parsed.words, error);
    }
    if (r != Ok) err_ << "line " << lineNumber << ": " << error << std::endl;
    // Flushed after each line so that a program reading the output through a pipe gets the answer
    // before it sends the next command.
    out_.flush();
    return r;
}

// Needs at least one word. The returns of the form error = text, BadLine use the comma operator:
// the reason is stored first, then BadLine is the result.
Console::Result Console::execute(const std::vector<std::string>& w, std::string& error) {
    const std::string& cmd = w[0];
    if (cmd == "scene") {
        int index;
        if (w.size() != 2 || !parseInt(w[1], index)) return error = "usage: scene N", BadLine;
        if (!engine_.hasScene(index)) return error = "no scene with build index " + w[1], BadLine;
        engine_.loadScene(index);
        return Ok;
    }
    if (cmd == "step") return stepCommand(w, error);
    if (cmd == "until") return untilCommand(w, error);
    if (cmd == "get") return getCommand(w, error);
    if (cmd == "set") return setCommand(w, error);
    if (cmd == "call") return callCommand(w, error);
    if (cmd == "click" || cmd == "down" || cmd == "up") return pointerCommand(w, error);
    if (cmd == "expect") return expectCommand(w, error);
    if (cmd == "profile") return profileCommand(w, error);
    if (cmd == "clock") return clockCommand(w, error);
    if (cmd == "ads") return adsCommand(w, error);
    if (cmd == "key") return keyCommand(w, error);
    if (cmd == "seed") {
        int seed;
        if (w.size() != 2 || !parseInt(w[1], seed)) return error = "usage: seed N", BadLine;
        // The cast wraps negative seeds: -1 becomes 4294967295. The --seed option, by contrast,
        // refuses a minus sign.
        engine_.random().reseed(static_cast<std::uint32_t>(seed));
        return Ok;
    }
    if (cmd == "services") {
        auto* s = dynamic_cast<LocalServiceControl*>(&engine_.services());
        if (w.size() != 3 || w[1] != "signin" || (w[2] != "ok" && w[2] != "fail"))
            return error = "usage: services signin ok|fail", BadLine;
        // With services that are not the local ones a well-formed line is accepted and does
        // nothing, whereas the ads command reports a provider that is not local.
        if (s) s->setNextSignIn(w[2] == "ok");
        return Ok;
    }
    if (cmd == "pause") {
        bool paused;
        if (w.size() != 2 || !parseBool(w[1], paused))
            return error = "usage: pause true|false", BadLine;
        engine_.setApplicationPaused(paused);
        return Ok;
    }
    if (cmd == "log") {
        if (w.size() != 1) return error = "usage: log", BadLine;
        for (const std::string& l : log::takeRecent())
            out_ << l << '\n';
        return Ok;
    }
    if (cmd == "screenshot") {
        if (w.size() != 2) return error = "usage: screenshot FILE.png", BadLine;
        return host_.screenshot(w[1], error) ? Ok : BadLine;
    }
    if (cmd == "echo") {
        out_ << joinFrom(w, 1) << '\n';
        return Ok;
    }
    error = "unknown command '" + cmd + "'";
    return BadLine;
}

Console::Result Console::stepCommand(const std::vector<std::string>& w, std::string& error) {
    long frames = 1;
    float dt = kDefaultDt;
    if (w.size() > 3 || (w.size() > 1 && !readCount(w[1], frames)) ||
        (w.size() > 2 && !readDt(w[2], dt)))
        return error = "usage: step [N] [DT] (N a count, DT seconds from 0 to 3600)", BadLine;
    // The host is asked before each frame, so a game that finishes in the middle of step 1000 ends
    // the command early, still with Ok. step 0 runs no frame.
    for (long i = 0; i < frames && !host_.finished(); ++i)
        host_.stepFrame(dt);
    return Ok;
}

Console::Result Console::getCommand(const std::vector<std::string>& w, std::string& error) {
    if (w.size() != 2) return error = "usage: get PATH", BadLine;
    const Node n = resolvePath(engine_, w[1], error);
    if (n.kind == Node::Kind::Invalid) return BadLine;
    out_ << printNode(n) << '\n';
    return Ok;
}

Console::Result Console::setCommand(const std::vector<std::string>& w, std::string& error) {
    if (w.size() != 3) return error = "usage: set PATH VALUE", BadLine;
    const Node n = resolvePath(engine_, w[1], error);
    if (n.kind == Node::Kind::Invalid) return BadLine;
    if (n.kind != Node::Kind::Leaf || !n.set)
        return error = "'" + w[1] + "' cannot be set", BadLine;
    return n.set(w[2], error) ? Ok : BadLine;
}

// A comparison that is false gives Failed; a path that leads nowhere or a value that cannot be
// compared gives BadLine, which keeps mistakes in the script apart from wrong values in the game.
// With three words the operator is ==.
Console::Result Console::expectCommand(const std::vector<std::string>& w, std::string& error) {
    if (w.size() != 3 && w.size() != 4) return error = "usage: expect PATH [OP] VALUE", BadLine;
    const std::string op = w.size() == 4 ? w[2] : "==";
    const std::string& expected = w.back();
    const Node n = resolvePath(engine_, w[1], error);
    if (n.kind == Node::Kind::Invalid) return BadLine;
    const Value actual = valueOf(n);
    bool holds = false;
    if (!compare(actual, op, expected, holds, error)) return BadLine;
    if (holds) return Ok;
    error = "expected " + w[1] + " " + op + " " + expected + ", got " + formatValue(actual);
    return Failed;
}

// Compares first and steps after, so a condition that already holds costs no frame. With MAXFRAMES
// 3 it compares up to four times around three steps; with 0 it looks once without stepping.
Console::Result Console::untilCommand(const std::vector<std::string>& w, std::string& error) {
    long maxFrames = kDefaultUntilFrames;
    float dt = kDefaultDt;
    if (w.size() < 4 || w.size() > 6 || (w.size() > 4 && !readCount(w[4], maxFrames)) ||
        (w.size() > 5 && !readDt(w[5], dt)))
        return error = "usage: until PATH OP VALUE [MAXFRAMES] [DT]", BadLine;
    if (!isComparison(w[2])) return error = "unknown comparison '" + w[2] + "'", BadLine;
    ParsedPath parsed;
    // Faults that waiting cannot cure are sorted out before the loop; otherwise a misspelt class
    // would use up the whole frame limit before it was reported.
    if (!parsePath(w[1], parsed, error) || !rootCanExist(engine_, parsed, error)) return BadLine;
    std::string last = "nothing";
    for (long frame = 0;; ++frame) {
        std::string why;
        // Resolved again each time round, because a step may load another scene or remove the
        // object, and a kept node could then refer to something gone.
        const Node n = resolvePath(engine_, w[1], why);
        if (n.kind != Node::Kind::Invalid) {
            const Value actual = valueOf(n);
            bool holds = false;
            if (!compare(actual, w[2], w[3], holds, error)) return BadLine;
            if (holds) return Ok;
            last = formatValue(actual);
        } else {
            last = why;  // the object may appear later (a scene still loading)
        }
        if (frame >= maxFrames || host_.finished()) break;
        host_.stepFrame(dt);
    }
    error = "expected " + w[1] + " " + w[2] + " " + w[3] + " within " + std::to_string(maxFrames) +
            " frames, got " + last;
    return Failed;
}

// Splits the path at its last dot: in A.B.Run the target is A.B and the operation Run. When the
// target is a component, only its own class is searched; when it is an object, the first of its
// components whose class has the operation takes the call. A result is printed unless it is empty.
Console::Result Console::callCommand(const std::vector<std::string>& w, std::string& error) {
    if (w.size() < 2) return error = "usage: call PATH [ARG...]", BadLine;
    const std::string& path = w[1];
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || dot + 1 == path.size())
        return error = "'" + path + "' names no operation (use Class.Operation)", BadLine;
    const std::string opName = path.substr(dot + 1);
    const Node target = resolvePath(engine_, path.substr(0, dot), error);
    if (target.kind == Node::Kind::Invalid) return BadLine;
    Component* c = target.kind == Node::Kind::Component ? target.component : nullptr;
    const OpInfo* op = c ? c->classInfo().findOp(opName) : nullptr;
    if (!op && target.kind == Node::Kind::Object && target.object)
        for (const auto& comp : target.object->components())
            if ((op = comp->classInfo().findOp(opName))) {
                c = comp.get();
                break;
            }
    if (!op || !c) return error = "'" + path + "' is not an operation", BadLine;
    const std::vector<std::string> args(w.begin() + 2, w.end());
    Value result;
    if (!op->call(*c, args, result, error)) {
        error = opName + ": " + error;
        return BadLine;
    }
    if (!std::holds_alternative<std::monostate>(result)) out_ << formatValue(result) << '\n';
    return Ok;
}

// Accepts a path to the button, to another component on the same object, or to the object itself.
// When null comes back error is filled, so callers add no message of their own.
Button* Console::control(const std::string& path, std::string& error) {
    const Node n = resolvePath(engine_, path, error);
    if (n.kind == Node::Kind::Invalid) return nullptr;
    Button* b = nullptr;
    if (n.kind == Node::Kind::Component && n.component) {
        b = dynamic_cast<Button*>(n.component);  // a path to the button itself
        if (!b) b = n.component->gameObject().getComponent<Button>();
    } else if (n.kind == Node::Kind::Object && n.object) {
        b = n.object->getComponent<Button>();
    }
    if (!b) error = "'" + path + "' is not a control";
    return b;
}

// When the control is out of sight nothing is pressed and the command still returns Ok, so only a
// later expect shows whether the press had an effect.
Console::Result Console::pointerCommand(const std::vector<std::string>& w, std::string& error) {
    if (w.size() != 2) return error = "usage: " + w[0] + " CONTROL", BadLine;
    Button* b = control(w[1], error);
    if (!b) return BadLine;
    // A control the player cannot see cannot be touched.
    const bool reachable = b->gameObject().activeInHierarchy();
    if (w[0] == "click") {
        if (reachable) {
            b->pointerDown();
            b->pointerUp();
            b->click();
        }
    } else if (w[0] == "down") {
        // Only a press the control took counts; a scene load in between ends it.
        const bool takes = reachable && b->interactable;
        if (takes) b->pointerDown();
        // A new down replaces the one held, and one that is not taken clears it, so the next up
        // cannot click on the strength of an older press.
        pressed_ = takes ? b : nullptr;
        pressedInLoad_ = engine_.sceneLoads();
    } else {
        // The remembered pointer is only compared, not followed, as its button may be gone after a
        // scene load. The load count is needed as well, since a button in the new scene could have
        // the same address.
        const bool wasPressed = pressed_ == b && pressedInLoad_ == engine_.sceneLoads();
        // Cleared before the control's own code runs, so that one down gives at most one click.
        pressed_ = nullptr;
        if (reachable) {
            b->pointerUp();
            if (wasPressed) b->click();
        }
    }
    return Ok;
}

// Without down or up the key goes down and up within the one command, with no frame stepped
// between. Each event is routed first, and the host then carries out the action that comes back.
Console::Result Console::keyCommand(const std::vector<std::string>& w, std::string& error) {
    const bool both = w.size() == 2;
    if (!both && (w.size() != 3 || (w[2] != "down" && w[2] != "up")))
        return error = "usage: key NAME [down|up]", BadLine;
    if (!isKeyName(w[1])) return error = "unknown key '" + w[1] + "'", BadLine;
    KeyRouting& keys = host_.keys();
    if (both || w[2] == "down") host_.keyAction(keys.key(engine_, KeyEvent{w[1], true}));
    if (both || w[2] == "up") host_.keyAction(keys.key(engine_, KeyEvent{w[1], false}));
    return Ok;
}

Console::Result Console::profileCommand(const std::vector<std::string>& w, std::string& error) {
    ProfileStore& store = engine_.store();
    if (w.size() == 3 && w[1] == "get") {
        const StoredValue v = store.get(w[2]);
        out_ << (v.kind == StoredKind::Float ? formatFloat(v.f) : std::to_string(v.i)) << '\n';
        return Ok;
    }
    // A type other than int or float falls through to the usage message at the end.
    if (w.size() == 5 && w[1] == "set") {
        if (w[3] == "int") {
            int v;
            if (!parseInt(w[4], v)) return error = "'" + w[4] + "' is not an int", BadLine;
            store.setInt(w[2], v);
            return Ok;
        }
        if (w[3] == "float") {
            float v;
            if (!parseFloat(w[4], v)) return error = "'" + w[4] + "' is not a number", BadLine;
            store.setFloat(w[2], v);
            return Ok;
        }
    }
    if (w.size() == 2 && w[1] == "clear") {
        store.clear();
        return Ok;
    }
    error = "usage: profile get KEY | profile set KEY int|float VALUE | profile clear";
    return BadLine;
}

Console::Result Console::clockCommand(const std::vector<std::string>& w, std::string& error) {
    double v = 0.0;
    bool ok = w.size() == 3;
    if (ok) {
        // stod throws when the text holds no number or one out of range, and otherwise stops at
        // the first character it cannot use. Comparing used with the length catches the rest:
        // "12abc" reads two characters of five and is refused. Negative values pass, so clock add
        // can also be given negative seconds.
        try {
            std::size_t used = 0;
            v = std::stod(w[2], &used);
            ok = used == w[2].size() && std::isfinite(v) && std::abs(v) < 1e12;
        } catch (...) {
            ok = false;
        }
    }
    if (ok && w[1] == "set")
        engine_.clock().set(v);
    else if (ok && w[1] == "add")
        engine_.clock().advance(v);
    else
        return error = "usage: clock set EPOCH | clock add SECONDS", BadLine;
    return Ok;
}

Console::Result Console::adsCommand(const std::vector<std::string>& w, std::string& error) {
    auto* ads = dynamic_cast<LocalAds*>(&engine_.ads());
    if (!ads) return error = "the ad provider is not the local one", BadLine;
    if (w.size() == 3 && (w[1] == "rewarded" || w[1] == "interstitial") &&
        (w[2] == "ready" || w[2] == "none")) {
        const AdKind kind = w[1] == "rewarded" ? AdKind::Rewarded : AdKind::Interstitial;
        ads->setFill(kind, w[2] == "ready");
        return Ok;
    }
    if (w.size() == 2 && w[1] == "finish") return ads->finish(), Ok;
    if (w.size() == 2 && w[1] == "close") return ads->close(), Ok;
    error = "usage: ads rewarded|interstitial ready|none | ads finish | ads close";
    return BadLine;
}

}  // namespace varno
