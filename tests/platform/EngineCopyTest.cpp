// Copies of object trees (instantiate), templates, and object pools made of copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"
#include "platform/Widgets.h"
#include "platform/Pool.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies object trees with instantiate and checks what a copy owns, what it shares with its source
// and which of the two the engine runs. Several tests start from the car built here, whose
// references run between car and wheel and out to a probe in the scene, so a copy that remaps too
// little or too much shows up. A copy's probes log under the same labels as the originals, so
// tests compare pointers, count entries or read a probe's fields to tell them apart.
class EngineCopy : public EngineTest {
protected:
    // car (template) with a child wheel; each carries a probe; the car's probe points at the
    // wheel (inside the tree) and at the outside probe; the wheel points back at the car.
    GameObject& makeCarTemplate(Probe& outside) {
        GameObject& car = engine.createTemplate("car");
        car.tag = "trafficcar";
        car.setLocalPosition({1.0f, 0.0f, 5.0f});
        GameObject& wheel = engine.createTemplate("wheel", &car);
        wheel.setLocalPosition({0.5f, 0.0f, 0.0f});
        Probe& carProbe = withProbe(car, "car");
        Probe& wheelProbe = withProbe(wheel, "wheel");
        carProbe.other = &wheel;
        carProbe.peer = &outside;
        // An inside pointer, an outside one and a null, so the list has to be remapped element by
        // element, with the null kept in its place.
        carProbe.others = {&wheel, &outside.gameObject(), nullptr};
        // Car and wheel now refer to each other, so their references cannot all be resolved until
        // both copies exist.
        wheelProbe.other = &car;
        wheelProbe.peer = &carProbe;
        car.addComponent<BoxCollider>();
        Image& paint = car.addComponent<Image>();
        Button& horn = wheel.addComponent<Button>();
        horn.image = &paint;
        // One listener lies in the tree and one outside: a click on a copied horn has to reach the
        // copy's car probe but the same outside probe.
        horn.onClick.push_back({&carProbe, "Ping"});
        horn.onClick.push_back({&outside, "Ping"});
        return car;
    }
};

TEST_F(EngineCopy, CopiesAreIndependentTreesWithFreshBehaviours) {
    Probe& outside = probed("outside");
    GameObject& car = makeCarTemplate(outside);
    clearLog();
    GameObject& a = engine.instantiate(car);
    GameObject& b = engine.instantiate(car);
    EXPECT_THAT(probeLog(), ElementsAre("car.awake", "car.enable", "wheel.awake", "wheel.enable",
                                        "car.awake", "car.enable", "wheel.awake", "wheel.enable"));
    ASSERT_EQ(a.childCount(), 1u);
    ASSERT_EQ(b.childCount(), 1u);
    EXPECT_NE(a.child(0), b.child(0));
    EXPECT_NE(a.child(0), car.child(0));
    EXPECT_EQ(a.name, "car");
    EXPECT_EQ(a.tag, "trafficcar");
    // Local positions are kept, so x is the car's 1 plus the wheel's 0.5, and z is the car's 5
    // plus 0.
    EXPECT_EQ(a.child(0)->position(), Vec3(1.5f, 0.0f, 5.0f));

    a.child(0)->setLocalPosition({9.0f, 0.0f, 0.0f});
    a.getComponent<Probe>()->label = "changed";
    EXPECT_FLOAT_EQ(b.child(0)->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(car.child(0)->localPosition().x, 0.5f);
    EXPECT_EQ(car.getComponent<Probe>()->label, "car");
    EXPECT_NE(a.getComponent<Probe>(), car.getComponent<Probe>());
}

// The engine's walks find a component's behaviour without a type search: a copy's must be the
// copy itself, or the original template's would be woken and stepped in its place.
TEST_F(EngineCopy, EachCopyIsItsOwnBehaviourAndABoxIsNone) {
    Probe& outside = probed("outside");
    GameObject& car = makeCarTemplate(outside);
    GameObject& a = engine.instantiate(car);
    // For a component that is no behaviour, such as the box, the cast yields null and
    // asBehaviour() has to agree.
    for (const GameObject* o : {&car, &a, a.child(0)})
        for (const auto& c : o->components())
            EXPECT_EQ(c->asBehaviour(), dynamic_cast<Behaviour*>(c.get())) << o->name;
    clearLog();
    step();
    // One car and one wheel appear although the template's probes carry the same labels; a
    // template stepped along with its copy would show each of them twice.
    EXPECT_THAT(logWithout("fixedUpdate"),
                ElementsAre("outside.start", "car.start", "wheel.start", "outside.update",
                            "car.update", "wheel.update"));
}

TEST_F(EngineCopy, ReferencesInsideTheTreePointAtTheCopiesAndOutsideOnesStay) {
    Probe& outside = probed("outside");
    GameObject& car = makeCarTemplate(outside);
    GameObject& copy = engine.instantiate(car);
    GameObject* wheel = copy.child(0);
    Probe* carProbe = copy.getComponent<Probe>();
    Probe* wheelProbe = wheel->getComponent<Probe>();
    EXPECT_EQ(carProbe->other, wheel);
    EXPECT_EQ(carProbe->peer, &outside);
    EXPECT_EQ(wheelProbe->other, &copy);
    EXPECT_EQ(wheelProbe->peer, carProbe);
    EXPECT_THAT(carProbe->others, ElementsAre(wheel, &outside.gameObject(), nullptr));
    EXPECT_EQ(wheel->getComponent<Button>()->image, copy.getComponent<Image>())
        << "a widget's reference is remapped too";

    clearLog();
    // Both listeners run within click(), in the order they were added, with no frame stepped.
    wheel->getComponent<Button>()->click();
    EXPECT_THAT(probeLog(), ElementsAre("car.Ping", "outside.Ping"));
    EXPECT_EQ(carProbe->label, "car");
    // The binding went to the copy: the template's probe never runs anything.
    EXPECT_EQ(car.getComponent<Probe>()->frames, 0);
}

TEST_F(EngineCopy, CopyOfAStartedSceneObjectWakesAndStartsAgain) {
    Probe& original = probed("o");
    // Gives the original its start and a frame count of 1, so the copy is taken from a behaviour
    // that is already running.
    step();
    clearLog();
    GameObject& copy = engine.instantiate(original.gameObject());
    EXPECT_THAT(probeLog(), ElementsAre("o.awake", "o.enable"));
    EXPECT_EQ(copy.getComponent<Probe>()->frames, 1) << "fields are copied";
    clearLog();
    step(1, 0.01f);
    // Both probes log as "o". The one start is the copy's, since the original had its own in the
    // first step, and the two updates bring both counts from 1 to 2.
    EXPECT_THAT(logWithout("fixed"), ElementsAre("o.start", "o.update", "o.update"));
    EXPECT_EQ(copy.getComponent<Probe>()->frames, 2);
    EXPECT_EQ(original.frames, 2);
}

TEST_F(EngineCopy, CopyOfAnInactiveObjectIsInactiveAndSleeps) {
    GameObject& o = object("o");
    withProbe(o, "o");
    o.setActive(false);
    clearLog();
    // The inactive flag has to be in place before anything is woken: a copy woken first and
    // switched off afterwards would leave awake, enable and disable in the log.
    GameObject& copy = engine.instantiate(o);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_THAT(probeLog(), IsEmpty());
}

TEST_F(EngineCopy, TemplatesAreNeverSteppedFoundOrHit) {
    Probe& outside = probed("outside");
    GameObject& car = makeCarTemplate(outside);
    step(3, 0.02f);
    EXPECT_THAT(probeLabels("awake"), ElementsAre("outside"));
    EXPECT_THAT(probeLabels("update"), ElementsAre("outside", "outside", "outside"));
    EXPECT_FALSE(car.activeInHierarchy());
    EXPECT_EQ(engine.find("car"), nullptr);
    EXPECT_EQ(engine.findWithTag("trafficcar"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Button>(), nullptr);
    for (GameObject* o : engine.objects())
        EXPECT_NE(o->name, "car");
    RaycastHit hit;
    // The ray starts at the car's x and runs along z towards its place at z 5. The same ray hits
    // the copy below, so the miss here is due to the car being a template, not to the aim.
    EXPECT_FALSE(engine.physics().raycast({1.0f, 0.0f, 0.0f}, {0, 0, 1}, 100.0f, hit));

    car.setActive(false);
    car.setActive(true);
    step();
    EXPECT_THAT(probeLabels("awake"), ElementsAre("outside"))
        << "activating a template wakes nothing";

    GameObject& copy = engine.instantiate(car);
    EXPECT_EQ(engine.find("car"), &copy);
    ASSERT_TRUE(engine.physics().raycast({1.0f, 0.0f, 0.0f}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.object, &copy);
}

TEST_F(EngineCopy, CopyPlacedUnderItsOwnOriginalCopiesTheTreeOnce) {
    GameObject& o = object("o");
    object("child", &o);
    // The source is also the new parent. If its children were read after the copy was attached,
    // the copy would find itself among them. It has to end with one child, and the original with
    // two: the child and the copy.
    GameObject& copy = engine.instantiate(o, &o);
    EXPECT_EQ(copy.parent(), &o);
    EXPECT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(o.childCount(), 2u);
}

TEST_F(EngineCopy, PoolsTakeTheFirstCopyThatIsNotActiveInTheScene) {
    Probe& outside = probed("outside");
    GameObject& car = makeCarTemplate(outside);
    GameObject& holder = object("holder");
    std::vector<GameObject*> pool;
    for (int i = 0; i < 3; ++i) {
        GameObject& copy = engine.instantiate(car, &holder);
        // Switched off once made, so all three start out free. They share the holder as parent so
        // that its flag can free them together below.
        copy.setActive(false);
        pool.push_back(&copy);
    }
    EXPECT_EQ(firstFree(pool), pool[0]);
    pool[0]->setActive(true);
    pool[1]->setActive(true);
    EXPECT_EQ(firstFree(pool), pool[2]);
    pool[2]->setActive(true);
    EXPECT_EQ(firstFree(pool), nullptr) << "a pool never grows";
    pool[1]->setActive(false);
    EXPECT_EQ(firstFree(pool), pool[1]);
    // All three copies are in use again before the holder goes off, so pool[0] is offered only
    // because of its parent; its own flag is still on.
    pool[1]->setActive(true);
    holder.setActive(false);
    EXPECT_EQ(firstFree(pool), pool[0]) << "a copy under an inactive parent is free";
}

}  // namespace
}  // namespace varno::test
