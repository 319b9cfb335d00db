#include "app/ConsoleProbe.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"

namespace varno::test {

int ConsoleProbe::shared = 7;

int ConsoleProbe::Roll() {
    return engine().random().range(0, 1000000);
}

void ConsoleProbe::Note(std::string line) {
    log::write(line);
}

void ConsoleProbe::GoToScene(int index) {
    engine().loadScene(index);
    ++clicks;  // still here: the load waits for this operation to return
}

void ConsoleProbe::SignIn() {
    engine().services().authenticate({});
}

void ConsoleProbe::reflect(ClassBuilder<ConsoleProbe>& c) {
    c.field("count", &ConsoleProbe::count)
        .field("ratio", &ConsoleProbe::ratio)
        .field("flag", &ConsoleProbe::flag)
        .field("title", &ConsoleProbe::title)
        .field("offset", &ConsoleProbe::offset)
        .field("cell", &ConsoleProbe::cell)
        .field("icon", &ConsoleProbe::icon)
        .field("sound", &ConsoleProbe::sound)
        .field("gear", &ConsoleProbe::gear)
        .field("target", &ConsoleProbe::target)
        .field("label", &ConsoleProbe::label)
        .field("laps", &ConsoleProbe::laps)
        .field("pair", &ConsoleProbe::pair)
        .field("buttons", &ConsoleProbe::buttons)
        .staticField("shared", &ConsoleProbe::shared)
        .field("awakes", &ConsoleProbe::awakes)
        .field("enables", &ConsoleProbe::enables)
        .field("disables", &ConsoleProbe::disables)
        .field("starts", &ConsoleProbe::starts)
        .field("updates", &ConsoleProbe::updates)
        .field("downs", &ConsoleProbe::downs)
        .field("ups", &ConsoleProbe::ups)
        .field("clicks", &ConsoleProbe::clicks)
        .field("paused", &ConsoleProbe::paused)
        .op("Down", &ConsoleProbe::Down)
        .op("Up", &ConsoleProbe::Up)
        .op("Click", &ConsoleProbe::Click)
        .op("Add", &ConsoleProbe::Add)
        .op("Place", &ConsoleProbe::Place)
        .op("Twice", &ConsoleProbe::Twice)
        .op("Half", &ConsoleProbe::Half)
        .op("Title", &ConsoleProbe::Title)
        .op("Roll", &ConsoleProbe::Roll)
        .op("Note", &ConsoleProbe::Note)
        .op("GoToScene", &ConsoleProbe::GoToScene)
        .op("LeaveScene", &ConsoleProbe::LeaveScene)
        .op("SignIn", &ConsoleProbe::SignIn)
        .resetStatics([] { ConsoleProbe::shared = 7; });
}
VARNO_REGISTER(ConsoleProbe)

}  // namespace varno::test
