/*
 * Holds the probe's engine-facing operations and the registration that makes its members reachable
 * by name. Console paths and the controls' string callbacks depend on those lists, so a new field
 * or operation must be added there as well as in the class.
 */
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
    VARNO_FIELDS(c, count, ratio, flag, title, offset, cell, icon, sound, gear, target, label, laps,
                 pair, buttons, awakes, enables, disables, starts, updates, downs, ups, clicks,
                 paused);
    VARNO_STATICS(c, shared);
    VARNO_OPS(c, Down, Up, Click, Add, Place, Twice, Half, Title, Roll, Note, GoToScene, LeaveScene,
              SignIn);
    // Repeats the initial value of `shared`; the two must change together, or a later engine would
    // start from a different number than the first.
    c.resetStatics([] { ConsoleProbe::shared = 7; });
}
VARNO_REGISTER(ConsoleProbe)

}  // namespace varno::test
