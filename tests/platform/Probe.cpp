/*
 * Collects the calls made on every probe as "label.event" entries in one static log, which
 * probeLabels() turns back into the labels for one event. Logged calls pass through note(): it
 * samples deltaTime, appends the entry and then runs the hook, so a hook already finds its own
 * call in the log. The sequences put notes around their waits, which shows a test when each was
 * resumed.
 */
#include "platform/Probe.h"

#include "platform/Physics.h"

namespace varno::test {

std::vector<std::string>& probeLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> probeLabels(std::string_view event) {
    std::vector<std::string> labels;
    for (const std::string& entry : probeLog()) {
        // Split at the last dot, so a label may contain dots: "a.b.update" gives "a.b".
        const auto dot = entry.rfind('.');
        if (entry.substr(dot + 1) == event) labels.push_back(entry.substr(0, dot));
    }
    return labels;
}

void Probe::note(std::string_view event) {
    lastDeltaTime = engine().time().deltaTime;
    probeLog().push_back(label + "." + std::string(event));
    if (hook) hook(*this, event);
}

void Probe::onTriggerEnter(BoxCollider& contact) {
    lastContact = &contact;
    note("contact");
}

Sequence Probe::gameWait(float seconds) {
    note("gameWait");
    co_await waitSeconds(seconds);
    note("gameWaitDone");
}

Sequence Probe::realWait(float seconds) {
    note("realWait");
    co_await waitRealSeconds(seconds);
    note("realWaitDone");
}

Sequence Probe::everyFrame() {
    for (;;) {
        note("frameStep");
        co_await nextFrame();
    }
}

Sequence Probe::stopsItself() {
    note("first");
    co_await nextFrame();
    stopSequence("self");
    note("second");
    co_await nextFrame();
    note("third");
}

Sequence Probe::removesItsObject() {
    engine().destroy(gameObject());
    note("removed");  // the sequence and its object are still there until it waits
    co_await nextFrame();
    note("after");
}

Sequence Probe::tickAfter(float seconds) {
    co_await waitSeconds(seconds);
    // Counted, not noted: note() builds strings, which may allocate.
    ++ticks;
}

void Probe::reflect(ClassBuilder<Probe>& c) {
    VARNO_FIELDS(c, label, other, peer, others, ticks, frames);
    VARNO_OPS(c, Ping, Tick, CancelAll);
}
VARNO_REGISTER(Probe)

}  // namespace varno::test
