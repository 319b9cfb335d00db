// Trigger contacts as the grid and the list of switched-on triggers find them: in the order the
// boxes were made, through switches, turns, removals and boxes made triggers or solid between
// frames, and the same as a look at every box would find them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"
#include "platform/Probe.h"
#include "support/CaseName.h"

namespace varno::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

BoxCollider& probedBox(Engine& engine, const std::string& label, Vec3 at, bool trigger) {
    GameObject& o = engine.createObject(label);
    o.setLocalPosition(at);
    BoxCollider& c = o.addComponent<BoxCollider>();
    c.isTrigger = trigger;
    o.addComponent<Probe>(label);
    return c;
}

void physicsStep(Engine& engine) {
    engine.frame(0.02f);
}

struct OrderCase {
    const char* what;
    bool bodyIsTrigger;
    std::vector<std::string> contacts;
};

class ContactOrderTest : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

// A pile of solid boxes and triggers made in turn around a body: its contacts come in the order
// the boxes were made, whichever kind each is.
TEST_P(ContactOrderTest, ContactsComeInTheOrderTheBoxesWereMade) {
    probedBox(engine, "s1", {0.0f, 0.0f, 10.2f}, false);
    probedBox(engine, "t2", {0.3f, 0.0f, 10.0f}, true);
    probedBox(engine, "s3", {-0.3f, 0.2f, 10.0f}, false);
    probedBox(engine, "t4", {0.0f, -0.2f, 9.8f}, true);
    BoxCollider& body = probedBox(engine, "body", {0.0f, 0.0f, 0.0f}, GetParam().bodyIsTrigger);
    body.body = true;
    physicsStep(engine);
    EXPECT_THAT(probeLabels("contact"), IsEmpty());
    body.gameObject().setPosition({0.0f, 0.0f, 10.0f});
    physicsStep(engine);
    EXPECT_THAT(probeLabels("contact"), ElementsAreArray(GetParam().contacts));
}

const OrderCase kOrders[] = {
    {"a solid body touches the triggers", false, {"body", "t2", "body", "t4"}},
    {"a trigger body touches every box",
     true,
     {"body", "s1", "body", "t2", "body", "s3", "body", "t4"}},
};

INSTANTIATE_TEST_SUITE_P(Bodies, ContactOrderTest, ::testing::ValuesIn(kOrders), CaseName{});

// A trigger however placed, turned and scaled, itself or by its parent.
struct ReachCase {
    const char* what;
    Vec3 parentAt, parentScale;
    Quat parentTurn;
    Vec3 at, scale;
    Quat turn;
    Vec3 center, size;
};

class TriggerReachTest : public EngineTest, public ::testing::WithParamInterface<ReachCase> {};

// A body just over a corner of the trigger's bounds touches it, and one just beyond does not, far
// as the corner may lie from the trigger's place.
TEST_P(TriggerReachTest, ABodyOverACornerOfItsBoundsTouchesIt) {
    const ReachCase& c = GetParam();
    GameObject& parent = object("parent");
    parent.setLocalPosition(c.parentAt);
    parent.setLocalScale(c.parentScale);
    parent.setLocalRotation(c.parentTurn);
    BoxCollider& trigger = probedBox(engine, "trigger", c.at, true);
    GameObject& o = trigger.gameObject();
    o.setParent(&parent);
    o.setLocalScale(c.scale);
    o.setLocalRotation(c.turn);
    trigger.center = c.center;
    trigger.size = c.size;
    const BoxCollider::World bounds = trigger.world();
    BoxCollider& body = probedBox(engine, "body", {0.0f, -100.0f, 0.0f}, false);
    body.body = true;
    struct Place {
        Vec3 at;
        bool touches;
    } const places[] = {
        {bounds.hi + Vec3(0.45f), true},  {bounds.lo - Vec3(0.45f), true},
        {bounds.hi + Vec3(0.55f), false}, {bounds.lo - Vec3(0.55f), false},
    };
    for (const Place& place : places) {
        clearLog();
        body.gameObject().setPosition(place.at);
        physicsStep(engine);
        EXPECT_EQ(probeLabels("contact").size(), place.touches ? 2u : 0u)
            << place.at.x << "," << place.at.y << "," << place.at.z;
        body.gameObject().setPosition({0.0f, -100.0f, 0.0f});
        physicsStep(engine);
    }
}

const Quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};
const ReachCase kReaches[] = {
    {"a plain cube", {0, 0, 20}, Vec3(1), kNoTurn, {0, 0, 0}, Vec3(1), kNoTurn, {0, 0, 0}, Vec3(1)},
    {"turned and long",
     {0, 0, 20}, Vec3(1), kNoTurn, {1, 0, 0}, Vec3(1), eulerRotation({0, 35, 0}), {0, 0, 0},
     {6, 1, 1}},
    {"its centre far off its place",
     {0, 0, 20}, Vec3(1), kNoTurn, {0, 0, 0}, Vec3(1), kNoTurn, {0, 0, 6}, Vec3(1)},
    {"scaled itself", {0, 0, 20}, Vec3(1), kNoTurn, {0, 0, 0}, {1, 1, 5}, kNoTurn, {0, 0, 0},
     Vec3(1)},
    {"scaled and turned by its parent",
     {3, 0, 20}, {1, 1, 4}, eulerRotation({0, 60, 0}), {2, 0, 0}, Vec3(1), kNoTurn, {0, 0, 1},
     Vec3(1)},
    // A quaternion of length 2 about x makes a matrix that stretches y and z sevenfold.
    {"turned by a quaternion of length 2",
     {0, 0, 20}, Vec3(1), kNoTurn, {0, 0, 0}, Vec3(1), {0.0f, 2.0f, 0.0f, 0.0f}, {0, 0, 0},
     Vec3(1)},
    {"its parent turned by a short quaternion",
     {0, 0, 20}, Vec3(1), {0.0f, 0.0f, 0.5f, 0.0f}, {0, 0, 3}, Vec3(1), kNoTurn, {0, 0, 0},
     Vec3(1)},
};

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerReachTest, ::testing::ValuesIn(kReaches), CaseName{});

class FlipTest : public EngineTest {
protected:
    bool hits(const BoxCollider& box) {
        RaycastHit grid, every;
        const bool a = engine.physics().raycast({0.0f, 0.0f, 0.0f}, {0, 0, 1}, 30.0f, grid);
        const bool b = engine.physics().raycastEveryBox({0.0f, 0.0f, 0.0f}, {0, 0, 1}, 30.0f, every);
        EXPECT_EQ(a, b) << "the grid and every box";
        EXPECT_EQ(grid.collider, every.collider);
        return a && grid.collider == &box;
    }
};

// A box made solid is hit from the next frame's start, as a resized box is placed then; one made
// a trigger is passed at once. Either way, contacts follow from the next physics step.
TEST_F(FlipTest, BoxesMadeTriggersOrSolidBetweenFramesAreHitAndTouchedAsTheyNowAre) {
    BoxCollider& box = probedBox(engine, "box", {0.0f, 0.0f, 10.0f}, true);
    BoxCollider& body = probedBox(engine, "body", {0.0f, 0.0f, 10.0f}, false);
    body.body = true;
    body.gameObject().setPosition({0.0f, 0.0f, 50.0f});  // past the ray's end
    physicsStep(engine);
    EXPECT_FALSE(hits(box)) << "a trigger";

    box.isTrigger = false;
    physicsStep(engine);
    EXPECT_TRUE(hits(box)) << "made solid";
    body.gameObject().setPosition({0.0f, 0.0f, 10.5f});
    physicsStep(engine);
    EXPECT_THAT(probeLabels("contact"), IsEmpty()) << "two solid boxes";

    box.isTrigger = true;
    EXPECT_FALSE(hits(box)) << "made a trigger: passed before the next frame";
    physicsStep(engine);
    EXPECT_FALSE(hits(box));
    EXPECT_THAT(probeLabels("contact"), ElementsAreArray({"body", "box"}));

    box.isTrigger = false;
    body.gameObject().setPosition({0.0f, 0.0f, 50.0f});
    physicsStep(engine);
    EXPECT_TRUE(hits(box)) << "made solid again";
}

// What the seeded drive below keeps of a run: every contact, and what each ray hit.
struct DriveRun {
    std::vector<std::string> contacts;
    std::vector<std::string> hits;
};

// A body driving through a crowd of coins that turn, move, switch on and off, are removed and are
// made solid and triggers again between frames, among solid cars, the body a trigger at times:
// with the grid and the list of triggers, or looking at every box.
DriveRun seededDrive(bool broadPhase) {
    probeLog().clear();
    Engine engine;
    engine.physics().useBroadPhase(broadPhase);
    std::minstd_rand rng(5);
    std::uniform_real_distribution<float> lane(-3.0f, 3.0f), depth(0.0f, 60.0f), unit(0.0f, 1.0f);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 60; ++i) {
        const bool coin = i % 3 != 0;
        GameObject* row = coin && i % 2 == 0 ? &engine.createObject("row") : nullptr;
        GameObject& o = engine.createObject("box" + std::to_string(i), row);
        o.setLocalPosition({lane(rng), 0.0f, depth(rng)});
        BoxCollider& c = o.addComponent<BoxCollider>();
        c.isTrigger = coin;
        c.size = coin ? Vec3(0.8f) : Vec3(1.0f, 1.0f, 2.5f);
        o.addComponent<Probe>(o.name);
        boxes.push_back(&c);
    }
    BoxCollider& body = probedBox(engine, "body", {0.0f, 0.0f, 0.0f}, false);
    body.body = true;
    body.size = {1.2f, 1.0f, 2.0f};
    DriveRun run;
    for (int frame = 0; frame < 400; ++frame) {
        for (int change = 0; change < 6; ++change) {
            BoxCollider* c = boxes[rng() % boxes.size()];
            GameObject& o = c->gameObject();
            GameObject& top = o.parent() ? *o.parent() : o;
            switch (rng() % 6) {
                case 0:
                    o.rotate(Vec3(0.0f, 40.0f * unit(rng), 0.0f));
                    break;
                case 1:
                    top.translate({0.0f, 0.0f, -2.0f * unit(rng)});
                    break;
                case 2:
                    top.setActive(!top.activeSelf());
                    break;
                case 3:
                    c->isTrigger = !c->isTrigger;
                    break;
                case 4:
                    o.setPosition({lane(rng), 0.0f, depth(rng)});
                    break;
                default:
                    if (frame % 20 == 0 && boxes.size() > 30) {
                        engine.destroy(o);
                        std::erase(boxes, c);
                    }
            }
        }
        body.gameObject().setPosition({lane(rng), 0.0f, 60.0f * unit(rng)});
        if (frame % 10 == 0) body.isTrigger = !body.isTrigger;  // it touches solid boxes too
        engine.frame(0.02f);
        for (int ray = 0; ray < 4; ++ray) {
            RaycastHit hit;
            const Vec3 from{lane(rng), 0.0f, depth(rng)};
            const bool found = engine.physics().raycast(from, {0, 0, 1}, 15.0f, hit);
            run.hits.push_back(found ? hit.object->name : "");
        }
    }
    run.contacts = probeLabels("contact");
    return run;
}

TEST(ContactsDriveTest, TheGridAndTheTriggersListTouchAsEveryBoxDoes) {
    const DriveRun grid = seededDrive(true);
    const DriveRun every = seededDrive(false);
    EXPECT_GT(every.contacts.size(), 100u) << "a drive that touches";
    EXPECT_GT(std::count(every.hits.begin(), every.hits.end(), ""), 100);
    EXPECT_LT(std::count(every.hits.begin(), every.hits.end(), ""), 1500) << "rays that hit";
    EXPECT_EQ(grid.contacts, every.contacts);
    EXPECT_EQ(grid.hits, every.hits);
}

}  // namespace
}  // namespace varno::test
