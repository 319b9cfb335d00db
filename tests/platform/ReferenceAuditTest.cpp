// The reference checks: a survivor of a scene unload pointing into a freed object, and a copy
// pointing back into the tree it was copied from, are each reported by class and field.
#include "platform/ReferenceAudit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Widgets.h"

namespace varno::test {

// A class whose hook reads a reference but forgets to store the copy's: the fault the copy check
// exists for.
class Forgetful : public Behaviour {
    VARNO_CLASS(Forgetful)
public:
    Component* target = nullptr;
};

void Forgetful::reflect(ClassBuilder<Forgetful>& c) {
    // The value map.component returns is dropped here on purpose. Assigning it to f.target would
    // make the copy correct and leave ACopyThatKeepsAReferenceToItsOriginalIsReported with nothing
    // to find.
    c.remapHook("target", [](Forgetful& f, const Remapper& map) { map.component(f.target); });
}
VARNO_REGISTER(Forgetful)

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reading the log also empties it, so each call returns only the lines written since the one
// before. Tests use this both to collect reports and to discard old ones.
std::vector<std::string> strayLines() {
    std::vector<std::string> lines;
    for (const std::string& line : log::takeRecent())
        if (line.starts_with("stray reference: ")) lines.push_back(line);
    return lines;
}

class ReferenceAudit : public EngineTest {
protected:
    // setEnabled hands back the earlier setting, which the destructor restores so that the switch
    // does not leak into other tests. The log is emptied so that lines from earlier tests are not
    // counted.
    ReferenceAudit() : wasEnabled_(audit::setEnabled(true)) { log::takeRecent(); }
    ~ReferenceAudit() override { audit::setEnabled(wasEnabled_); }

private:
    bool wasEnabled_;
};

// Begins with the quote that closes the holder's name, which is why the cases' lines stop at
// 'keeper without one. Joined, they read: stray reference: Probe.other on 'keeper' points into
// 'doomed', which the scene unload frees.
const std::string kFreed = "' points into 'doomed', which the scene unload frees";

// Scene 0 holds "doomed" (a probe and an image) and "keeper", which survives loads and carries a
// probe and a button; each case points one of keeper's references at doomed.
struct Holding {
    const char* name;
    // Runs after scene 0 has loaded and before it is unloaded, the only time when both objects
    // exist.
    std::function<void(Probe& keeper, Button& button, GameObject& doomed)> point;
    const char* line;  // the report expected up to the holder's name, or "" for none
};

// Takes the parameter through WithParamInterface because the fixture already derives from a
// GoogleTest test class; TestWithParam would bring in a second one.
class UnloadCheck : public ReferenceAudit, public ::testing::WithParamInterface<Holding> {
protected:
    UnloadCheck() {
        engine.registerScene(0, [](Engine& e) {
            GameObject& doomed = e.createObject("doomed");
            doomed.addComponent<Probe>("doomed");
            doomed.addComponent<Image>();
            GameObject& keeper = e.createObject("keeper");
            keeper.addComponent<Probe>("keeper");
            keeper.addComponent<Button>();
            e.dontDestroyOnLoad(keeper);
        });
        // An empty scene: loading it serves only to unload scene 0.
        engine.registerScene(1, [](Engine&) {});
        engine.loadScene(0);
    }
    // Returns a reference, so it has no way to say "not found"; it throws instead, and a misspelt
    // name fails the test at once.
    GameObject& named(const char* name) {
        for (GameObject* o : engine.objects())
            if (o->name == name) return *o;
        throw std::runtime_error(std::string("no object ") + name);
    }
};

TEST_P(UnloadCheck, NamesTheClassAndFieldOfAReferenceIntoAFreedObject) {
    GameObject& keeper = named("keeper");
    GetParam().point(*keeper.getComponent<Probe>(), *keeper.getComponent<Button>(),
                     named("doomed"));
    // Drops whatever was reported up to now, so that the lines read below come from the unload
    // alone.
    strayLines();
    engine.loadScene(1);
    const std::string expected = GetParam().line;
    // A case without a report needs its own branch, since "" + kFreed would still be a text to
    // look for. ElementsAre with one element also fails if the same reference is reported twice.
    if (expected.empty())
        EXPECT_THAT(strayLines(), IsEmpty());
    else
        EXPECT_THAT(strayLines(), ElementsAre(expected + kFreed));
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, UnloadCheck,
    ::testing::Values(
        Holding{"object", [](Probe& k, Button&, GameObject& d) { k.other = &d; },
                "stray reference: Probe.other on 'keeper"},
        Holding{"component",
                [](Probe& k, Button&, GameObject& d) { k.peer = d.getComponent<Probe>(); },
                "stray reference: Probe.peer on 'keeper"},
        Holding{"list",
                [](Probe& k, Button&, GameObject& d) {
                    // The null comes first to show that the check passes over empty entries and
                    // still reaches the one behind them.
                    k.others = {nullptr, &d};
                },
                "stray reference: Probe.others on 'keeper"},
        Holding{"widget",
                [](Probe&, Button& b, GameObject& d) { b.image = d.getComponent<Image>(); },
                "stray reference: Button.image on 'keeper"},
        Holding{"binding",
                [](Probe&, Button& b, GameObject& d) {
                    b.onUp.push_back({d.getComponent<Probe>(), "Ping"});
                },
                "stray reference: Button.onUp on 'keeper"},
        Holding{"survivor", [](Probe& k, Button&, GameObject&) { k.other = &k.gameObject(); }, ""},
        Holding{"null",
                [](Probe& k, Button& b, GameObject&) {
                    // Empty references in a list and in a binding point at nothing, so neither may
                    // be reported.
                    k.others = {nullptr};
                    b.onClick.push_back({nullptr, "Ping"});
                },
                ""},
        Holding{"doomed to survivor",
                [](Probe& k, Button&, GameObject& d) { d.getComponent<Probe>()->peer = &k; }, ""}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, so "doomed
        // to survivor" becomes doomed_to_survivor.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(ReferenceAudit, SwitchedOffItStaysSilent) {
    engine.registerScene(0, [](Engine& e) {
        GameObject& keeper = e.createObject("keeper");
        e.dontDestroyOnLoad(keeper);
        keeper.addComponent<Probe>("keeper").other = &e.createObject("doomed");
    });
    engine.registerScene(1, [](Engine&) {});
    engine.loadScene(0);
    // Switched off after the scene is loaded, with the reference in place. It is the same one that
    // the "object" case expects to see reported.
    audit::setEnabled(false);
    engine.loadScene(1);
    EXPECT_THAT(strayLines(), IsEmpty());
}

TEST_F(ReferenceAudit, ACopyOfATreePointsOnlyAtItsOwnTreeAndOutside) {
    Probe& outside = probed("outside");
    GameObject& car = engine.createTemplate("car");
    GameObject& wheel = engine.createTemplate("wheel", &car);
    Probe& carProbe = withProbe(car, "car");
    Probe& wheelProbe = withProbe(wheel, "wheel");
    // These references cross the tree in both directions, parent to child and child to parent,
    // through single fields, a list, a widget and a binding. Two entries, one in others and one in
    // onClick, lead to the object outside.
    carProbe.other = &wheel;
    carProbe.others = {&wheel, &outside.gameObject()};
    wheelProbe.peer = &carProbe;
    Button& horn = wheel.addComponent<Button>();
    horn.image = &car.addComponent<Image>();
    horn.onClick = {{&carProbe, "Ping"}, {&outside, "Ping"}};

    GameObject& copy = engine.instantiate(car);
    EXPECT_THAT(strayLines(), IsEmpty());
    // Asks the audit directly as well as through the log: nothing in the copy may hold a reference
    // into the template.
    EXPECT_THAT(audit::findInto(audit::treeOf(copy), audit::treeOf(car)), IsEmpty());
    // The two are the second entry of others and the second onClick binding. Remapping must leave
    // them alone, as their target was not copied.
    EXPECT_EQ(audit::findInto(audit::treeOf(copy), audit::treeOf(outside.gameObject())).size(), 2u)
        << "references outside the tree stay as they were";
}

TEST_F(ReferenceAudit, ACopyPlacedUnderItsOriginalMayPointAtItself) {
    Probe& original = probed("o");
    Probe& child = probed("child", &original.gameObject());
    original.other = &child.gameObject();
    child.peer = &original;
    // The copy becomes a child of its own original, so it lies inside the original's tree. A check
    // that counted everything now under the original as "original" would report the copy's
    // references to itself.
    GameObject& copy = engine.instantiate(original.gameObject(), &original.gameObject());
    // The copied reference leads to the copy's own child, not to the original's.
    EXPECT_EQ(copy.getComponent<Probe>()->other, copy.child(0));
    EXPECT_THAT(strayLines(), IsEmpty());
}

TEST_F(ReferenceAudit, ACopyThatKeepsAReferenceToItsOriginalIsReported) {
    GameObject& car = engine.createTemplate("car");
    GameObject& seat = engine.createTemplate("seat", &car);
    car.addComponent<Forgetful>().target = &seat.addComponent<Probe>("seat");

    engine.instantiate(car);
    // The target is a child of the copied object and not its root, so the check has to cover the
    // whole original tree. The copy carries the same name as its template, hence 'car' as the
    // holder.
    EXPECT_THAT(strayLines(),
                ElementsAre("stray reference: Forgetful.target on 'car' points into 'seat', the "
                            "original it was copied from"));
}

TEST_F(ReferenceAudit, FindIntoListsEveryHolderClassAndField) {
    Probe& a = probed("a");
    Probe& b = probed("b");
    GameObject& target = object("target");
    Probe& onTarget = withProbe(target, "t");
    a.other = &target;
    // A reference to a component counts as one to the object that owns it, so it is listed under
    // "target" and not under the probe's label "t".
    b.peer = &onTarget;
    // The same target twice in one list gives two entries in the result; nothing is merged.
    b.others = {&target, &target};
    const std::vector<const GameObject*> holders{&a.gameObject(), &b.gameObject()};
    const std::vector<const GameObject*> targets{&target};
    std::vector<std::string> found;
    for (const audit::StrayReference& s : audit::findInto(holders, targets))
        found.push_back(s.holder + ":" + s.className + "." + s.field + "->" + s.target);
    // ElementsAre also fixes the order: holders as they were passed in, then each holder's fields,
    // with peer ahead of others.
    EXPECT_THAT(found, ElementsAre("a:Probe.other->target", "b:Probe.peer->target",
                                   "b:Probe.others->target", "b:Probe.others->target"));
}

}  // namespace
}  // namespace varno::test
