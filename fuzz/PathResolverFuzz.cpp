// The console's path resolver on any text, against the real scenes: the menu after its first
// frames and a drive under way. Each input is resolved in both and, when it names something,
// printed as `get` prints it (lists element by element).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Console.h"
#include "app/PathResolver.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/Scenes.h"

namespace {

class Game : public varno::ConsoleHost {
public:
    explicit Game(const char* script) {
        varno::log::setQuiet(true);
        registerScenes(engine);
        std::ostringstream out, err;
        std::istringstream in(script);
        varno::Console console(engine, *this, out, err);
        if (console.runScript(in) != 0) std::abort();  // the scene this target needs is missing
        varno::log::takeRecent();
    }
    void stepFrame(float dt) override { engine.frame(dt); }
    bool screenshot(const std::string&, std::string& error) override {
        error = "headless";
        return false;
    }

    varno::Engine engine;
};

void visit(const varno::Node& node, int depth) {
    if (node.kind == varno::Node::Kind::List && depth < 2) {
        const std::size_t count = node.count();
        for (std::size_t i = 0; i < count && i < 64; ++i)
            visit(node.at(i), depth + 1);
    }
    varno::printNode(node);
}

void resolveIn(Game& game, std::string_view path) {
    std::string error;
    const varno::Node node = varno::resolvePath(game.engine, path, error);
    if (node.kind == varno::Node::Kind::Invalid) {
        if (error.empty()) std::abort();  // a path that names nothing says why
        return;
    }
    visit(node, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game menu("profile clear\nscene 0\nstep 3\n");
    static Game drive("profile clear\nscene 1\nstep 30\nclick $TaptoStart\nstep 120\n");
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    resolveIn(menu, path);
    resolveIn(drive, path);
    varno::log::takeRecent();
    return 0;
}
