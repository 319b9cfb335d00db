// Ray queries against box colliders and trigger contacts between a moving body and the others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"
#include "support/CaseName.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test builds its boxes in one engine, and a ray reports the nearest box whichever step made
// it. A test that loops over cases must therefore keep them apart, switch the old boxes off, or
// use an engine of its own.
class PhysicsTest : public EngineTest {
protected:
    // A unit box (or the given size) at a world position.
    BoxCollider& box(const std::string& name, Vec3 at, Vec3 size = Vec3(1.0f),
                     GameObject* parent = nullptr) {
        GameObject& o = object(name, parent);
        // The tag comes from the name so that a hit can be traced to its object: "near" answers to
        // "nearTag".
        o.tag = name + "Tag";
        // With a parent given, this place is in the parent's space, so it is a world place only
        // for a box without one or under a parent left at the origin.
        o.setLocalPosition(at);
        BoxCollider& c = o.addComponent<BoxCollider>();
        c.size = size;
        return c;
    }
    bool cast(Vec3 origin, Vec3 dir, float length, RaycastHit& hit) {
        return engine.physics().raycast(origin, dir, length, hit);
    }
};

TEST_F(PhysicsTest, RayReportsTheFirstBoxAlongItsPointObjectAndTag) {
    // The far box is made first, so that taking the first one made instead of the nearest would
    // fail.
    box("far", {0, 0, 20});
    BoxCollider& near = box("near", {0, 0, 10});
    RaycastHit hit;
    // A unit box centred at z = 10 has its front face at 10 - 0.5 = 9.5, the far one at 19.5.
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.object, &near.gameObject()) << "the nearer box, though made later";
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(hit.tag(), "nearTag");
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-5f);

    // The distance is in world units, not in multiples of the direction: a direction of length 7
    // left as it is would give 9.5 / 7, about 1.36.
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 7}, 100.0f, hit)) << "the direction need not be unit";
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
}

TEST_F(PhysicsTest, RaysThatMissHitNothing) {
    box("b", {0, 0, 10});
    struct Case {
        Vec3 origin, dir;
        float length;
        const char* why;
    };
    // The box spans 9.5 to 10.5 in z and -0.5 to 0.5 in x and y. So a length of 9 stops half a
    // unit short, and a ray at y = 0.6 clears the top by 0.1. A zero direction must answer false,
    // since it cannot be made unit.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, -1}, 100.0f, "pointing away"},
        {{0, 0, 0}, {0, 0, 1}, 9.0f, "too short"},
        {{2, 0, 0}, {0, 0, 1}, 100.0f, "passing beside"},
        {{0, 0.6f, 0}, {0, 0, 1}, 100.0f, "passing over"},
        {{0, 0, 0}, {0, 0, 0}, 100.0f, "no direction"},
        {{0, 0, 0}, {0, 0, 1}, 0.0f, "no length"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        EXPECT_FALSE(cast(c.origin, c.dir, c.length, hit)) << c.why;
    }
}

TEST_F(PhysicsTest, InactiveObjectsTriggersAndTemplatesAreNotHit) {
    // The boxes that must be ignored stand at 5, 6, 7 and 8, all before the solid one at 12, so
    // any of them wrongly counted would be the hit reported.
    BoxCollider& off = box("off", {0, 0, 5});
    off.gameObject().setActive(false);
    GameObject& hiddenParent = object("hiddenParent");
    hiddenParent.setActive(false);
    // This box's own object stays switched on and only its parent is off, which shows that the
    // state of the parents counts too.
    box("underHidden", {0, 0, 6}, Vec3(1.0f), &hiddenParent);
    box("trigger", {0, 0, 7}).isTrigger = true;
    GameObject& tmpl = engine.createTemplate("template");
    tmpl.setLocalPosition({0, 0, 8});
    tmpl.addComponent<BoxCollider>();
    box("solid", {0, 0, 12});
    RaycastHit hit;
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.object->name, "solid");

    off.gameObject().setActive(true);
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.object->name, "off") << "hit again once active";
}

TEST_F(PhysicsTest, RotatedScaledAndOffsetBoxesAreHitWhereTheyAre) {
    // Distances are the centre's depth less the half depth facing the ray. Turned 45 degrees, a
    // unit square reaches half its diagonal, 0.707, so 9.293. Scaled by 4 the half depth is 2, so
    // 8. With the centre at 10 - 1 the face is at 8.5. Turned 90 degrees, local z points along
    // world x, so a centre 3 along it lands at x = 3 and the ray misses; a length of 6 along x
    // then lies along the ray, so 10 - 3 = 7.
    struct Case {
        const char* what;
        Vec3 euler, scale, center;
        // A negative distance marks a case where the ray must miss.
        float expectedDistance;
    };
    // A box at z = 10, the ray along +z from the origin.
    const std::vector<Case> cases = {
        {"turned 45 degrees about y: a corner faces the ray",
         {0, 45, 0},
         {1, 1, 1},
         {0, 0, 0},
         10.0f - std::sqrt(0.5f)},
        {"scaled 4 along z", {0, 0, 0}, {1, 1, 4}, {0, 0, 0}, 8.0f},
        {"centre 1 back, in the box's own space", {0, 0, 0}, {1, 1, 1}, {0, 0, -1}, 8.5f},
        {"turned 90 about y with the centre moved: it lands beside the ray",
         {0, 90, 0},
         {1, 1, 1},
         {0, 0, 3},
         -1.0f},
        {"turned 90 about y, long along x: its length lies along the ray",
         {0, 90, 0},
         {6, 1, 1},
         {0, 0, 0},
         7.0f},
    };
    for (const Case& c : cases) {
        // Each case has its own engine, since the boxes stand in the same place and one left over
        // could be hit instead.
        Engine e;
        GameObject& o = e.createObject("b");
        o.setLocalPosition({0, 0, 10});
        o.setLocalRotation(eulerRotation(c.euler));
        o.setLocalScale(c.scale);
        // The size is left at its default, which the expected distances take to be 1 a side.
        o.addComponent<BoxCollider>().center = c.center;
        RaycastHit hit;
        const bool found = e.physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit);
        if (c.expectedDistance < 0.0f) {
            EXPECT_FALSE(found) << c.what;
        } else {
            ASSERT_TRUE(found) << c.what;
            EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f) << c.what;
        }
    }
}

TEST_F(PhysicsTest, ParentTransformMovesAndScalesTheBox) {
    GameObject& parent = object("parent");
    parent.setLocalPosition({3, 0, 0});
    parent.setLocalScale({1, 1, 2});
    box("child", {-3, 0, 5}, Vec3(1.0f), &parent);  // world centre (0, 0, 10), 2 deep
    RaycastHit hit;
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    // The parent's scale acts on both place and size: the centre is at 5 * 2 = 10 and the half
    // depth is 0.5 * 2 = 1, so the face is at 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

// An object with several boxes, side by side across the road, moved between rays and switched off
// and on: every one of its boxes is where the object is, whether they sit on the object that moves
// or on its child.
TEST_F(PhysicsTest, EveryBoxOfAnObjectFollowsItsMovesAndSwitches) {
    for (const bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "boxes on the child" : "boxes on the object");
        const float lane = onChild ? 10.0f : 0.0f;  // the two cases keep apart
        GameObject& mover = object("mover");
        // Both arms are references to objects, so the holder is the mover itself or its child,
        // never a copy.
        GameObject& holder = onChild ? object("holder", &mover) : mover;
        std::vector<BoxCollider*> boxes;
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            BoxCollider& c = holder.addComponent<BoxCollider>();
            // The boxes differ by their centres alone. They are 1 wide and 2 apart, so a ray
            // through one centre cannot touch its neighbour.
            c.center = {lane + x, 0.0f, 0.0f};
            boxes.push_back(&c);
        }
        // The mover keeps x = 0 and does not turn, so a box's local centre x is also its world x
        // and serves as the ray's start. A failed ASSERT leaves just this lambda, and the test
        // goes on to the next stage.
        auto expectHits = [&](float distance, const char* when) {
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                RaycastHit hit;
                const Vec3 from(boxes[i]->center.x, 0.0f, 0.0f);
                ASSERT_TRUE(cast(from, {0, 0, 1}, 100.0f, hit)) << when << ", box " << i;
                EXPECT_EQ(hit.collider, boxes[i]) << when << ", box " << i;
                EXPECT_FLOAT_EQ(hit.distance, distance) << when << ", box " << i;
            }
        };
        auto expectMisses = [&](const char* when) {
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                RaycastHit hit;
                const Vec3 from(boxes[i]->center.x, 0.0f, 0.0f);
                EXPECT_FALSE(cast(from, {0, 0, 1}, 100.0f, hit)) << when << ", box " << i;
            }
        };
        mover.setLocalPosition({0, 0, 10});
        expectHits(9.5f, "placed");
        // The rays before this move have already had the boxes' places worked out, so a place kept
        // from then would answer 9.5 instead of 19.5.
        mover.setLocalPosition({0, 0, 20});
        expectHits(19.5f, "moved after the rays");
        mover.setActive(false);
        expectMisses("switched off");
        // A move made while the object is off must not be lost: the boxes come back at 30, not at
        // 20 where they were last hit.
        mover.setLocalPosition({0, 0, 30});
        mover.setActive(true);
        expectHits(29.5f, "moved while off, switched on");
        mover.setActive(false);
    }
}

// Whichever of an object's boxes the physics is told to forget, the others go on following the
// object, and the forgotten one is hit no more.
TEST_F(PhysicsTest, TheBoxesLeftWhenOneIsTakenOutFollowTheirObject) {
    // The first, middle and last box are each taken out in turn, as the ones left may be
    // rearranged differently for each.
    for (const std::size_t out : {0u, 1u, 2u}) {
        SCOPED_TRACE("box " + std::to_string(out) + " taken out");
        const float lane = 10.0f * static_cast<float>(out);  // each case keeps apart
        GameObject& mover = object("mover");
        std::vector<BoxCollider*> boxes;
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            BoxCollider& c = mover.addComponent<BoxCollider>();
            c.center = {lane + x, 0.0f, 0.0f};
            boxes.push_back(&c);
        }
        mover.setLocalPosition({0, 0, 10});
        RaycastHit hit;
        ASSERT_TRUE(cast({lane, 0, 0}, {0, 0, 1}, 100.0f, hit)) << "placed";
        // The physics forgets the box, but the component stays on its object, so its centre can
        // still be read below to aim a ray where it would have been.
        engine.physics().remove(boxes[out]);
        mover.setLocalPosition({0, 0, 20});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Vec3 from(boxes[i]->center.x, 0.0f, 0.0f);
            if (i == out) {
                EXPECT_FALSE(cast(from, {0, 0, 1}, 100.0f, hit)) << "box " << i;
                continue;
            }
            ASSERT_TRUE(cast(from, {0, 0, 1}, 100.0f, hit)) << "box " << i;
            EXPECT_EQ(hit.collider, boxes[i]) << "box " << i;
            // A box left behind by the move would be hit at 9.5, and one that follows at 20 - 0.5
            // = 19.5.
            EXPECT_FLOAT_EQ(hit.distance, 19.5f) << "box " << i;
        }
        mover.setActive(false);
    }
}

// A box's centre has the bits of its object's whole matrix times its centre, however the object
// and its parent were moved, turned or resized and the box's centre changed in between.
TEST_F(PhysicsTest, ABoxCentreHasTheBitsOfTheWholeProduct) {
    GameObject& parent = object("parent");
    // An uneven turn and unequal scales leave few round numbers in the matrix, so a sum taken in
    // another order is likely to show in the last bits.
    parent.setLocalRotation(glm::angleAxis(0.37f, glm::normalize(Vec3(0.2f, 1.0f, -0.4f))));
    parent.setLocalScale({1.3f, 0.9f, 1.7f});
    BoxCollider& c = box("child", {0.7f, -0.3f, 2.9f}, {1.1f, 0.6f, 2.3f}, &parent);
    GameObject& child = c.gameObject();
    std::uint32_t seed = 12345u;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps, so the sequence is the same on each run and a failing change
        // number can be reproduced.
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly. Divided by 2^24 they give 0 up to but not including
        // 1, then -100 up to 100: a value of 2^23 gives 0.5 and so 0.
        return static_cast<float>(seed >> 8) / 16777216.0f * 200.0f - 100.0f;
    };
    for (int i = 0; i < 400; ++i) {
        switch (i % 5) {
        // The braces fix the order of the next() calls from left to right. Passed as plain
        // function arguments they could run in any order, and the values would depend on the
        // compiler.
        case 0: child.setLocalPosition({next(), next() * 0.01f, next() * 3.0f}); break;
        case 1: parent.setLocalPosition({next() * 0.3f, next(), next() * 7.0f}); break;
        case 2: child.translate({next() * 0.1f, 0.0f, next() * 0.05f}); break;
        case 3: c.center = {next() * 0.02f, next() * 0.01f, next() * 0.03f}; break;
        default:
            // Of the steps that reach here (4, 9, 14, 19 and so on) one in three turns the child,
            // at 4, 19 and 34, and the others resize the box, which must leave its centre alone.
            if (i % 15 == 4) child.setLocalRotation(glm::angleAxis(next() * 0.01f, Vec3(0, 1, 0)));
            else c.size = {next() * 0.05f, 1.0f, 2.0f};
        }
        const Vec3 whole(child.localToWorld() * Vec4(c.center, 1.0f));
        const Vec3 centre = c.world().centre;
        // Bytes are compared because == takes -0 and +0 as equal and would hide a difference in
        // sign.
        EXPECT_EQ(std::memcmp(&centre, &whole, sizeof whole), 0) << "after change " << i;
    }
}

// A centre written again with zeros of the other sign is seen, though equal to the one before:
// the sign shows in the box's centre when the object's place is a zero of that sign too.
TEST_F(PhysicsTest, ACentreOfOtherZerosIsSeen) {
    BoxCollider& c = box("b", {-0.0f, -0.0f, -0.0f});
    // A place of -0 plus a centre of +0 sums to +0, so the sign is clear at first.
    EXPECT_FALSE(std::signbit(c.world().centre.x));
    // This equals the old centre under ==, so a comparison of values would see no change. With
    // each term now -0, the sum is -0 as well.
    c.center = Vec3(-0.0f);
    engine.frame(0.0f);
    const Vec3 centre = c.world().centre;
    EXPECT_TRUE(std::signbit(centre.x) && std::signbit(centre.y) && std::signbit(centre.z));
}

// A box's whole world (centre, axes, half sizes, bounds and core) after writes one by one, read
// or not in between, has the bits of a box made afresh where it ends: a box whose object only
// moved keeps its shape only while its object and the parent did not turn or scale and the box
// kept its centre and size.
struct BoxWrite {
    // The value's meaning follows the kind: Euler angles in degrees for the turns, otherwise a
    // place, scale, centre or size. The child's own scale has no kind here, and the test below
    // relies on that.
    enum { MoveChild, TurnChild, MoveParent, TurnParent, ScaleParent, Centre, Size } what;
    Vec3 value;
    bool read = true;  // the box's world is read after it
};

struct BoxWrites {
    const char* what;
    std::vector<BoxWrite> writes;
};

class BoxWorldTest : public PhysicsTest, public ::testing::WithParamInterface<BoxWrites> {
protected:
    struct Made {
        GameObject* parent;
        BoxCollider* box;
    };
    // Each call starts from the same transforms, so two boxes differ only by what is done to them
    // later. The boxes overlap, which does not matter as no ray is cast at them.
    Made made(const std::string& name) {
        GameObject& parent = object(name + "Parent");
        parent.setLocalPosition({0.5f, -0.25f, 3.0f});
        parent.setLocalEulerAngles({0.0f, 20.0f, 0.0f});
        BoxCollider& c = box(name, {1.0f, 0.5f, -2.0f}, {1.2f, 0.8f, 2.6f}, &parent);
        c.center = {0.1f, -0.2f, 0.3f};
        return {&parent, &c};
    }
    static void apply(const Made& m, const BoxWrite& w) {
        GameObject& child = m.box->gameObject();
        switch (w.what) {
        case BoxWrite::MoveChild: child.setLocalPosition(w.value); break;
        case BoxWrite::TurnChild: child.setLocalEulerAngles(w.value); break;
        case BoxWrite::MoveParent: m.parent->setLocalPosition(w.value); break;
        case BoxWrite::TurnParent: m.parent->setLocalEulerAngles(w.value); break;
        case BoxWrite::ScaleParent: m.parent->setLocalScale(w.value); break;
        case BoxWrite::Centre: m.box->center = w.value; break;
        case BoxWrite::Size: m.box->size = w.value; break;
        }
    }
};

TEST_P(BoxWorldTest, AMovedBoxIsTheOneMadeWhereItEnds) {
    const Made moved = made("moved");
    // Reading the world once before the first write gives the box a result to keep, so the writes
    // test how it is brought up to date and not how it is first made.
    moved.box->world();
    for (std::size_t i = 0; i < GetParam().writes.size(); ++i) {
        const BoxWrite& w = GetParam().writes[i];
        apply(moved, w);
        // An unread write stays pending and is checked together with the next one. The last write
        // of a case has to be read, or nothing would check it.
        if (!w.read) continue;
        const Made fresh = made("fresh" + std::to_string(i));
        GameObject& from = moved.box->gameObject();
        GameObject& to = fresh.box->gameObject();
        fresh.parent->setLocalPosition(moved.parent->localPosition());
        // The rotation is copied as a quaternion, since going through Euler angles would not bring
        // back the same bits.
        fresh.parent->setLocalRotation(moved.parent->localRotation());
        fresh.parent->setLocalScale(moved.parent->localScale());
        // The child's scale is not copied because no write changes it. A new kind of write that
        // did would need it copied here.
        to.setLocalPosition(from.localPosition());
        to.setLocalRotation(from.localRotation());
        fresh.box->center = moved.box->center;
        fresh.box->size = moved.box->size;
        const OrientedBox a = moved.box->world(), b = fresh.box->world();
        // The parts are compared one by one, so that a failure names the part that differs and any
        // padding between them is left out.
        EXPECT_EQ(std::memcmp(&a.centre, &b.centre, sizeof a.centre), 0) << "centre, write " << i;
        EXPECT_EQ(std::memcmp(&a.axes, &b.axes, sizeof a.axes), 0) << "axes, write " << i;
        EXPECT_EQ(std::memcmp(&a.half, &b.half, sizeof a.half), 0) << "half sizes, write " << i;
        EXPECT_EQ(std::memcmp(&a.lo, &b.lo, sizeof a.lo), 0) << "low bounds, write " << i;
        EXPECT_EQ(std::memcmp(&a.hi, &b.hi, sizeof a.hi), 0) << "high bounds, write " << i;
        EXPECT_EQ(std::memcmp(&a.core, &b.core, sizeof a.core), 0) << "core, write " << i;
    }
}

// A change of shape followed by a move checks that the move does not bring an older shape back.
// For example, after a size of {3, 0.5, 1} the half sizes must stay 1.5, 0.25 and 0.5 through the
// move, not return to 0.6, 0.4 and 1.3. The unread writes check that a change still counts when
// another kind of write comes after it.
const BoxWrites kBoxWrites[] = {
    {"the box only moves",
     {{BoxWrite::MoveChild, {2, 0.5f, -1}}, {BoxWrite::MoveChild, {-3, 0.5f, 4}}}},
    {"its object turns, then moves",
     {{BoxWrite::TurnChild, {0, 35, 0}}, {BoxWrite::MoveChild, {1, 0, 9}}}},
    {"turned and moved before a read",
     {{BoxWrite::TurnChild, {10, 0, 5}, false}, {BoxWrite::MoveChild, {0, 1, 2}}}},
    {"turned away and back to the same turn",
     {{BoxWrite::TurnChild, {0, 60, 0}}, {BoxWrite::TurnChild, {0, 0, 0}},
      {BoxWrite::MoveChild, {4, 0, 0}}}},
    {"the parent turns, the box moves",
     {{BoxWrite::TurnParent, {0, -50, 0}}, {BoxWrite::MoveChild, {0, 0, 1}}}},
    {"the parent is scaled, then moves",
     {{BoxWrite::ScaleParent, {2, 1, 0.5f}}, {BoxWrite::MoveParent, {-1, 0, 7}}}},
    {"the parent moves, then the box",
     {{BoxWrite::MoveParent, {0, 0, 30}}, {BoxWrite::MoveChild, {0, 0, -1}}}},
    {"its centre changes, then it moves",
     {{BoxWrite::Centre, {0, 0.4f, 0}}, {BoxWrite::MoveChild, {1, 1, 1}}}},
    {"its size changes, then it moves",
     {{BoxWrite::Size, {3, 0.5f, 1}}, {BoxWrite::MoveChild, {2, 2, 2}}}},
    {"resized and moved before a read",
     {{BoxWrite::Size, {0.5f, 2, 1}, false}, {BoxWrite::MoveChild, {0, 0, 5}}}},
    {"moved, then turned before a read",
     {{BoxWrite::MoveChild, {0, 3, 0}, false}, {BoxWrite::TurnChild, {0, 90, 0}}}},
};

// Each entry runs as a test of its own with a new fixture, so one case's boxes are not there for
// the next.
INSTANTIATE_TEST_SUITE_P(Writes, BoxWorldTest, ::testing::ValuesIn(kBoxWrites), CaseName{});

TEST_F(PhysicsTest, RayStartingInsideABoxPassesThroughIt) {
    // The box reaches from -2 to 2 around the ray's start. Its far side, 2 ahead, is not a hit
    // either, so the first cast goes on to the box at 10 and the second finds nothing.
    box("around", {0, 0, 0}, Vec3(4.0f));
    box("ahead", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.object->name, "ahead");
    EXPECT_FALSE(cast({0, 0, 0}, {0, 0, -1}, 100.0f, hit));
}

// Contacts are driven by moving the car along z and running physics steps, then read from the
// probes' log. The boxes are 1 deep, so they overlap once their centres are less than 1 apart.
class TriggerTest : public PhysicsTest {
protected:
    // A moving body and a trigger pickup, each with a probe, apart at first.
    TriggerTest() {
        BoxCollider& b = box("car", {0, 0, 0});
        // A contact needs one box that is a body and one that is a trigger; the tests take either
        // mark away to show it.
        b.body = true;
        car = &b.gameObject();
        carProbe = &withProbe(*car, "car");
        BoxCollider& t = box("coin", {0, 0, 10});
        t.isTrigger = true;
        coin = &t.gameObject();
        withProbe(*coin, "coin");
        carCollider = &b;
        coinCollider = &t;
    }
    void physicsStep() { step(1, 0.02f); }
    void carAtDepth(float z) { car->setLocalPosition({0.0f, 0.0f, z}); }
    GameObject* car = nullptr;
    GameObject* coin = nullptr;
    Probe* carProbe = nullptr;
    BoxCollider* carCollider = nullptr;
    BoxCollider* coinCollider = nullptr;
};

TEST_F(TriggerTest, ContactOnceWhenOverlapStartsBothTold) {
    physicsStep();
    EXPECT_THAT(probeLabels("contact"), IsEmpty());
    // The car now spans 9 to 10 and the coin 9.5 to 10.5, an overlap of half a unit.
    carAtDepth(9.5f);
    physicsStep();
    // The order matters as well as the count: the body is told before the trigger, which lets a
    // handler on the car act before the coin hears of it.
    EXPECT_THAT(probeLabels("contact"), ElementsAre("car", "coin"));
    EXPECT_EQ(carProbe->lastContact, coinCollider);
    EXPECT_EQ(coin->getComponent<Probe>()->lastContact, carCollider);
    carAtDepth(10.0f);
    for (int i = 0; i < 5; ++i)
        physicsStep();
    EXPECT_EQ(probeLabels("contact").size(), 2u) << "staying inside tells nothing more";
}

TEST_F(TriggerTest, ContactAgainAfterSeparationOrReactivation) {
    carAtDepth(10.0f);
    physicsStep();
    carAtDepth(0.0f);
    // The step while apart is what lets the overlap end; without it the car would be back at 10
    // with no separation seen.
    physicsStep();
    carAtDepth(10.0f);
    physicsStep();
    EXPECT_THAT(probeLabels("contact"), ElementsAre("car", "coin", "car", "coin"));

    clearLog();
    coin->setActive(false);
    physicsStep();
    coin->setActive(true);
    physicsStep();
    EXPECT_THAT(probeLabels("contact"), ElementsAre("car", "coin"));
}

TEST_F(TriggerTest, NoContactWithoutATriggerABodyOrAPhysicsStep) {
    coinCollider->isTrigger = false;
    // The boxes overlap from here to the end, so each silence below comes from the one condition
    // taken away and not from distance.
    carAtDepth(10.0f);
    physicsStep();
    EXPECT_THAT(probeLabels("contact"), IsEmpty()) << "two solid boxes";

    coinCollider->isTrigger = true;
    carCollider->body = false;
    physicsStep();
    EXPECT_THAT(probeLabels("contact"), IsEmpty()) << "no moving body";

    carCollider->body = true;
    engine.time().timeScale = 0.0f;
    step(10, 0.02f);
    EXPECT_THAT(probeLabels("contact"), IsEmpty()) << "no physics step at time scale 0";
    engine.time().timeScale = 1.0f;
    physicsStep();
    // The same overlap is told as soon as a step runs, so the stopped time delayed the contact and
    // did not use it up.
    EXPECT_THAT(probeLabels("contact"), ElementsAre("car", "coin"));
}

TEST_F(TriggerTest, HandlerThatSwitchesTheOtherOffLeavesItUntold) {
    carProbe->hook = [this](Probe&, std::string_view event) {
        if (event == "contact") coin->setActive(false);  // the car collects the coin
    };
    carAtDepth(10.0f);
    physicsStep();
    // The coin is already off when its turn comes, so it is passed over although the overlap was
    // found while it was on.
    EXPECT_THAT(probeLabels("contact"), ElementsAre("car"));
}

// Switching an object off ends its contacts: switched on again where it was, before any further
// physics step, it begins a new one, whoever switched it off and whichever of the two it was.
TEST_F(TriggerTest, SwitchedOffAndOnAgainBeforeTheNextStepItTouchesAnew) {
    enum class Off { InTheHandler, BetweenSteps };
    struct Case {
        const char* what;
        Off off;
        bool coinSwitched;  // the trigger, or else the body
    } const cases[] = {
        {"coin, in the car's handler", Off::InTheHandler, true},
        {"coin, between steps", Off::BetweenSteps, true},
        {"car, between steps", Off::BetweenSteps, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* switched = c.coinSwitched ? coin : car;
        // The hook refers to the case by reference, so it is cleared before the case ends.
        carProbe->hook = [&c, switched](Probe&, std::string_view event) {
            if (event == "contact" && c.off == Off::InTheHandler) switched->setActive(false);
        };
        carAtDepth(10.0f);
        // The first round is an ordinary arrival. The later rounds get a contact only if switching
        // off made the physics forget the one before, as the car never moves away in between.
        for (int round = 1; round <= 3; ++round) {
            clearLog();
            physicsStep();
            // Switched off in the car's handler, the coin is not told and the log holds one entry;
            // otherwise both are told.
            EXPECT_EQ(probeLabels("contact").size(), c.off == Off::InTheHandler ? 1u : 2u)
                << "round " << round;
            if (c.off == Off::BetweenSteps) switched->setActive(false);
            // For the handler case this confirms that the handler really did the switching, so
            // that the next line turns the object on again and is not an empty call.
            EXPECT_FALSE(switched->activeSelf());
            switched->setActive(true);
        }
        carProbe->hook = nullptr;
        // Parting the two and running a step ends the contact, so the next case begins with a new
        // arrival.
        carAtDepth(0.0f);
        physicsStep();
    }
}

}  // namespace
}  // namespace varno::test
