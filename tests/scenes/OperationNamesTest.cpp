// Controls and delayed calls reach operations by name at run time, so a misspelt name fails only
// when it is pressed or its delay ends. These checks find every such name ahead of time: each
// button binding of both scenes, and each delayed call written in the game's sources.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {

using ::testing::IsEmpty;

// What is wrong with a binding, or "" when it calls an operation its target has.
std::string faultOf(const Binding& b) {
    if (!b.target) return "no target for " + b.operation;
    const ClassInfo& info = b.target->classInfo();
    const OpInfo* op = info.findOp(b.operation);
    if (!op) return info.name + " has no operation " + b.operation;
    if (op->arity != 0) return info.name + "." + b.operation + " takes arguments";
    return {};
}

TEST(OperationNames, EveryButtonBindingOfBothScenesNamesAnOperationOfItsTarget) {
    log::setQuiet(true);
    for (int scene : {kMenuScene, kGameplayScene}) {
        Engine engine;
        registerScenes(engine);
        engine.loadScene(scene);
        std::vector<std::string> faults;
        int bindings = 0;
        for (GameObject* o : engine.objects())
            for (const auto& c : o->components()) {
                const auto* button = dynamic_cast<const Button*>(c.get());
                if (!button) continue;
                const std::pair<const char*, const std::vector<Binding>*> lists[] = {
                    {"onDown", &button->onDown},
                    {"onUp", &button->onUp},
                    {"onClick", &button->onClick}};
                for (const auto& [list, items] : lists)
                    for (const Binding& b : *items) {
                        ++bindings;
                        if (std::string fault = faultOf(b); !fault.empty())
                            faults.push_back(o->name + "." + list + ": " + fault);
                    }
            }
        EXPECT_THAT(faults, IsEmpty()) << "scene " << scene;
        EXPECT_GT(bindings, 10) << "scene " << scene << " shows hardly any controls";
    }
    log::setQuiet(false);
}

// A delayed call as written in a source file: the operation and the class whose member function
// schedules it (the delayed call runs on the behaviour that asks for it).
struct DelayedCall {
    std::string where;
    std::string className;
    std::string operation;  // empty when the name is not written out
};

std::vector<DelayedCall> delayedCallsIn(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    static const std::regex definition(R"re(\n[^\s/#][^\n;]*?\b(\w+)::~?\w+\([^;{]*\{)re");
    static const std::regex call(R"re(\b(invoke|isInvoking|cancelInvoke)\(\s*("(\w*)")?)re");
    // Where each member function's definition starts, with its class.
    std::vector<std::pair<std::size_t, std::string>> classes;
    for (std::sregex_iterator it(source.begin(), source.end(), definition), end; it != end; ++it)
        classes.emplace_back(it->position(), (*it)[1].str());
    std::vector<DelayedCall> calls;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        const std::string after = source.substr(it->position() + it->length(), 1);
        if ((*it)[1] == "cancelInvoke" && !(*it)[2].matched && after == ")") continue;  // all
        std::string className;
        for (const auto& [at, name] : classes)
            if (at < static_cast<std::size_t>(it->position())) className = name;
        calls.push_back({file.filename().string() + ": " + it->str(), className, (*it)[3].str()});
    }
    return calls;
}

TEST(OperationNames, EveryDelayedCallInTheGameNamesAnOperationOfItsClass) {
    const std::filesystem::path src = std::filesystem::path(VARNO_TEST_DIR).parent_path() / "src";
    std::vector<std::string> faults;
    int calls = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        if (entry.path().parent_path().filename() == "platform") continue;  // the engine itself
        for (const DelayedCall& d : delayedCallsIn(entry.path())) {
            ++calls;
            const ClassInfo* info = findClass(d.className);
            if (d.operation.empty())
                faults.push_back(d.where + ": the operation's name is not written out");
            else if (!info)
                faults.push_back(d.where + ": no reflected class " + d.className);
            else if (!info->findOp(d.operation))
                faults.push_back(d.where + ": " + d.className + " has no operation " + d.operation);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // The search itself must work: these are delayed calls the game is known to make.
    EXPECT_GE(calls, 4) << "the search found fewer delayed calls than the game makes";
}

}  // namespace
}  // namespace varno
