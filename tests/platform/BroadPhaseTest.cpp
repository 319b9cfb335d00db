// The road grid answers every ray as a walk over every box does: boxes that move, teleport, are
// switched on and off (the box or a parent), sit under a moving parent, are too big for the grid
// or lie where no cell reaches, and boxes resized between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"
#include "platform/Probe.h"
#include "support/CaseName.h"

namespace varno::test {
namespace {

// The two answers of one ray, bit for bit.
void expectSameAnswer(Physics& physics, Vec3 origin, Vec3 dir, float length) {
    RaycastHit grid, every;
    const bool a = physics.raycast(origin, dir, length, grid);
    const bool b = physics.raycastEveryBox(origin, dir, length, every);
    ASSERT_EQ(a, b) << "ray from " << origin.x << "," << origin.y << "," << origin.z;
    if (!a) return;
    EXPECT_EQ(grid.collider, every.collider);
    EXPECT_EQ(grid.object, every.object);
    EXPECT_EQ(grid.point, every.point);
    EXPECT_EQ(grid.distance, every.distance);
}

class BroadPhaseTest : public EngineTest {
protected:
    BoxCollider& box(Vec3 at, Vec3 size, GameObject* parent = nullptr) {
        GameObject& o = object("box", parent);
        o.setLocalPosition(at);
        BoxCollider& c = o.addComponent<BoxCollider>();
        c.size = size;
        return c;
    }
    // Rays along the road, across it and aslant, from everywhere on a stretch of it.
    void expectSameAnswers() {
        const Vec3 dirs[] = {{0, 0, 1},  {0, 0, -1},   {1, 0, 0},
                             {-1, 0, 0}, {0.3f, 0, 1}, {0, -1, 0}};
        for (float x = -6.0f; x <= 6.0f; x += 1.5f)
            for (float z = -20.0f; z <= 120.0f; z += 7.0f)
                for (const Vec3& d : dirs)
                    expectSameAnswer(engine.physics(), {x, 0.3f, z}, d, 30.0f);
    }
};

// Each case changes the scene after a first round of rays (which placed every box in its cells)
// and compares a second round, before the next frame and after it (a box resized is found at the
// frame's start: the game resizes none while it drives).
struct Change {
    const char* what;
    void (*apply)(std::vector<BoxCollider*>& boxes, GameObject& carrier);
    bool resizes = false;
};

class BroadPhaseChangeTest : public BroadPhaseTest, public ::testing::WithParamInterface<Change> {};

TEST_P(BroadPhaseChangeTest, AnswersAsEveryBoxAfterTheChange) {
    GameObject& carrier = object("carrier");
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 30; ++i)
        boxes.push_back(&box({-4.2f + 1.4f * static_cast<float>(i % 7), 0.3f, 4.0f * i},
                             {1.0f, 1.0f, 3.0f}, i % 3 == 0 ? &carrier : nullptr));
    expectSameAnswers();
    GetParam().apply(boxes, carrier);
    if (!GetParam().resizes) expectSameAnswers();
    step();
    expectSameAnswers();
}

const Change kChanges[] = {
    {"teleport far along the road",
     [](auto& b, auto&) {
         b[5]->gameObject().setPosition({0.0f, 0.3f, 90.0f});
     }},
    {"teleport behind everything",
     [](auto& b, auto&) {
         b[20]->gameObject().setPosition({-2.8f, 0.3f, -15.0f});
     }},
    {"the parent of a third moves",
     [](auto&, auto& carrier) {
         carrier.setLocalPosition({1.4f, 0.0f, 13.0f});
     }},
    {"the parent turns", [](auto&, auto& carrier) { carrier.rotate(Vec3(0.0f, 30.0f, 0.0f)); }},
    {"the parent is switched off", [](auto&, auto& carrier) { carrier.setActive(false); }},
    {"switched off, moved, switched on",
     [](auto& b, auto&) {
         GameObject& o = b[7]->gameObject();
         o.setActive(false);
         o.setPosition({1.4f, 0.3f, 60.0f});
         o.setActive(true);
     }},
    {"grown to the size of a slab",
     [](auto& b, auto&) {
         b[2]->size = {12.0f, 1.0f, 40.0f};
     },
     true},
    {"grown past every grid",
     [](auto& b, auto&) {
         b[4]->size = {5000.0f, 1.0f, 5000.0f};
     },
     true},
    {"grown, its new size seen first by a walk over every box",
     [](auto& b, auto&) {
         b[2]->size = {3.0f, 1.0f, 12.0f};
         RaycastHit hit;
         b[2]->engine().physics().raycastEveryBox({0.0f, 0.3f, -20.0f}, {0, 0, 1}, 1.0f, hit);
     },
     true},
    {"moved off centre",
     [](auto& b, auto&) {
         b[6]->center = {0.0f, 0.0f, 9.0f};
     },
     true},
    {"scaled",
     [](auto& b, auto&) {
         b[8]->gameObject().setLocalScale({3.0f, 1.0f, 8.0f});
     }},
    {"scaled while every query walks every box, then only moved",
     [](auto& b, auto&) {
         Physics& physics = b[0]->engine().physics();
         GameObject& o = b[9]->gameObject();
         physics.useBroadPhase(false);
         o.setLocalScale({3.0f, 1.0f, 8.0f});
         RaycastHit hit;
         EXPECT_TRUE(
             physics.raycast(o.position() - Vec3(0.0f, 0.0f, 20.0f), {0, 0, 1}, 30.0f, hit));
         o.setPosition(o.position() + Vec3(0.0f, 0.0f, 2.0f));
         physics.useBroadPhase(true);
     }},
    {"moved where no cell reaches",
     [](auto& b, auto&) {
         b[10]->gameObject().setPosition({0.0f, 0.3f, 3e7f});
     }},
    {"moved to nowhere",
     [](auto& b, auto&) {
         b[11]->gameObject().setPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
     }},
    {"reparented under the moving carrier",
     [](auto& b, auto& carrier) {
         b[13]->gameObject().setParent(&carrier, true);
         carrier.setLocalPosition({0.0f, 0.0f, -8.0f});
     }},
    {"made a trigger", [](auto& b, auto&) { b[14]->isTrigger = true; }},
    {"two boxes at the same place: the first made is hit",
     [](auto& b, auto&) { b[16]->gameObject().setPosition(b[3]->gameObject().position()); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, BroadPhaseChangeTest, ::testing::ValuesIn(kChanges), CaseName{});

// Seeded shuffles of a busy road, frame after frame: every change the game makes, at random, and
// a few rays between changes, as the behaviours cast them mid-frame.
// Rows a whole table of buckets apart share their buckets (the least table, for a few boxes, has
// 4096 and a row is 4 m long): each cell's boxes answer only the rays that cross that cell, those
// sharing the bucket lying in the same lane, the next one or none, more than a chunk holds, some
// moving from cell to cell.
TEST_F(BroadPhaseTest, CellsSharingABucketAnswerApart) {
    constexpr float kTableLength = 4096 * 4.0f;
    std::vector<BoxCollider*> boxes;
    for (int copy = 0; copy < 12; ++copy)
        for (int lane = 0; lane < 3; ++lane)
            boxes.push_back(&box({-1.4f + 1.4f * static_cast<float>(lane), 0.3f,
                                  10.0f + 2.0f * static_cast<float>(lane) +
                                      kTableLength * static_cast<float>(copy)},
                                 {1.0f, 1.0f, 3.0f}));
    const auto raysNearEach = [&] {
        for (BoxCollider* b : boxes) {
            const Vec3 at = b->gameObject().position();
            for (const float dz : {-12.0f, -5.0f, 0.0f, 3.0f})
                for (const float dx : {-1.4f, 0.0f, 1.4f}) {
                    expectSameAnswer(engine.physics(), at + Vec3(dx, 0.0f, dz), {0, 0, 1}, 30.0f);
                    expectSameAnswer(engine.physics(), at + Vec3(dx, 0.0f, dz), {0, 0, -1}, 30.0f);
                }
        }
    };
    raysNearEach();
    for (int frame = 0; frame < 12; ++frame) {
        for (std::size_t i = 0; i < boxes.size(); i += 2)
            boxes[i]->gameObject().translate({0.0f, 0.0f, 1.3f});
        step();
        raysNearEach();
    }
}

TEST_F(BroadPhaseTest, SeededShufflesAnswerAsEveryBox) {
    std::minstd_rand rng(11);
    std::uniform_real_distribution<float> lane(-3.0f, 3.0f), depth(-10.0f, 110.0f), unit(0, 1);
    std::vector<GameObject*> roots;
    for (int i = 0; i < 80; ++i) {
        GameObject& root = object("car");
        root.setLocalPosition({lane(rng), 0.1f, depth(rng)});
        GameObject& body = object("body", &root);
        body.addComponent<BoxCollider>().size = {1.0f, 1.0f, 2.5f + unit(rng)};
        roots.push_back(&root);
    }
    for (int i = 0; i < 4; ++i)
        box({0.0f, -0.5f, 35.0f * i}, {10.0f, 1.0f, 35.0f});
    int hits = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = 0; change < 10; ++change) {
            GameObject& r = *roots[rng() % roots.size()];
            switch (rng() % 4) {
                case 0:
                    r.translate({0.0f, 0.0f, -3.0f * unit(rng)});
                    break;
                case 1:
                    r.setPosition({lane(rng), 0.1f, depth(rng)});
                    break;
                case 2:
                    r.setActive(!r.activeSelf());
                    break;
                default:
                    r.child(0)->setLocalRotation(eulerRotation({0.0f, 20.0f * unit(rng), 0.0f}));
            }
            const Vec3 from{lane(rng), 0.3f, depth(rng)};
            RaycastHit hit;
            hits += engine.physics().raycastEveryBox(from, {0, 0, 1}, 20.0f, hit) ? 1 : 0;
            expectSameAnswer(engine.physics(), from, {0, 0, 1}, 20.0f);
            expectSameAnswer(engine.physics(), from, {unit(rng) - 0.5f, -0.1f, 1.0f}, 8.0f);
            if (HasFatalFailure()) return;
        }
        GameObject& resized = *roots[rng() % roots.size()]->child(0);
        resized.getComponent<BoxCollider>()->size.z = 1.0f + 3.0f * unit(rng);
        step();
    }
    EXPECT_GT(hits, 500) << "the rays should meet cars, not only empty road";
}

// Boxes creeping by less than a cell, as cars do frame by frame, answer as every box does to rays
// that start just off their faces, toward them and away, short and long: rays that reach where
// the boxes were or are about to be.
TEST_F(BroadPhaseTest, BoxesCreepingByLittleStepsAnswerAsEveryBox) {
    std::vector<BoxCollider*> cars;
    for (int i = 0; i < 12; ++i)
        cars.push_back(&box({-2.8f + 1.4f * static_cast<float>(i % 5), 0.3f, 6.0f * i},
                            {1.0f + 0.1f * static_cast<float>(i % 3), 1.0f, 4.0f}));
    const Vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0.2f, 0, 1}};
    const float lengths[] = {0.05f, 0.3f, 5.0f};
    int hits = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            GameObject& o = cars[i]->gameObject();
            const float sign = i % 4 == 0 ? -1.0f : 1.0f;
            o.setPosition(o.position() + Vec3(0.013f * sign, 0.0f, 0.07f * sign));
        }
        for (BoxCollider* c : cars) {
            const BoxCollider::World& w = c->world();
            const Vec3 mid = (w.lo + w.hi) * 0.5f;
            for (const Vec3& off :
                 {Vec3(0, 0, w.hi.z - mid.z + 0.02f), Vec3(0, 0, w.lo.z - mid.z - 0.02f),
                  Vec3(w.hi.x - mid.x + 0.02f, 0, 0), Vec3(w.lo.x - mid.x - 0.02f, 0, 0)})
                for (const Vec3& d : dirs)
                    for (float length : lengths) {
                        RaycastHit hit;
                        hits += engine.physics().raycastEveryBox(mid + off, d, length, hit) ? 1 : 0;
                        expectSameAnswer(engine.physics(), mid + off, d, length);
                        if (HasFatalFailure()) return;
                    }
        }
        if (frame % 10 == 9) step();
    }
    EXPECT_GT(hits, 1000) << "the rays should meet the boxes they start next to";
}

// Boxes creeping every way across the edges of the cells they were put in, each side in turn
// crossing one, answer as every box does to short rays that start just off their faces and
// point at them: a box left in the cells it crossed out of is missed by a ray that reaches only
// the cell it crossed into.
TEST_F(BroadPhaseTest, BoxesCreepingEveryWayAcrossCellEdgesAnswerAsEveryBox) {
    const Vec3 steps[] = {{0.011f, 0, 0},       {-0.011f, 0, 0},     {0, 0, 0.053f},
                          {0, 0, -0.053f},      {0.011f, 0, 0.053f}, {-0.011f, 0, -0.053f},
                          {0.011f, 0, -0.053f}, {-0.011f, 0, 0.053f}};
    std::vector<BoxCollider*> boxes;
    for (std::size_t i = 0; i < std::size(steps); ++i)
        // Sides a little inside the edges of the cells they start in, lanes and rows apart.
        boxes.push_back(&box({-4.2f + 0.7f + 2.8f * static_cast<float>(i % 4), 0.3f,
                              2.0f + 16.0f * static_cast<float>(i)},
                             {1.3f, 1.0f, 3.9f}));
    const float lengths[] = {0.04f, 0.5f};
    int hits = 0;
    for (int frame = 0; frame < 90; ++frame) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            GameObject& o = boxes[i]->gameObject();
            o.setPosition(o.position() + steps[i]);
        }
        for (BoxCollider* c : boxes) {
            const BoxCollider::World& w = c->world();
            const Vec3 mid = (w.lo + w.hi) * 0.5f;
            const Vec3 starts[][2] = {{{mid.x, mid.y, w.hi.z + 0.02f}, {0, 0, -1}},
                                      {{mid.x, mid.y, w.lo.z - 0.02f}, {0, 0, 1}},
                                      {{w.hi.x + 0.02f, mid.y, mid.z}, {-1, 0, 0}},
                                      {{w.lo.x - 0.02f, mid.y, mid.z}, {1, 0, 0}},
                                      {{w.lo.x - 0.02f, mid.y, w.lo.z + 0.01f}, {1, 0, 0}},
                                      {{w.hi.x - 0.01f, mid.y, w.lo.z - 0.02f}, {0, 0, 1}}};
            for (const auto& [from, dir] : starts)
                for (float length : lengths) {
                    RaycastHit hit;
                    hits += engine.physics().raycastEveryBox(from, dir, length, hit) ? 1 : 0;
                    expectSameAnswer(engine.physics(), from, dir, length);
                    if (HasFatalFailure()) return;
                }
        }
        if (frame % 10 == 9) step();
    }
    EXPECT_GT(hits, 4000) << "the rays should meet the boxes they start next to";
}

// Rays that start inside a box, near its faces and corners, are not taken for hits of it, and
// rays that start just outside are, whatever the box's turn and scale: a pair of boxes, the
// second overlapping the first, answers as every box does to rays from all through them.
struct Pose {
    const char* what;
    Vec3 euler, scale;
};

class BroadPhasePoseTest : public BroadPhaseTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(BroadPhasePoseTest, RaysFromInsideAndJustOutsideAnswerAsEveryBox) {
    BoxCollider& a = box({0.0f, 0.5f, 10.0f}, {1.8f, 1.0f, 4.5f});
    BoxCollider& b = box({0.6f, 0.5f, 11.5f}, {1.8f, 1.0f, 4.5f});
    for (BoxCollider* c : {&a, &b}) {
        c->gameObject().setLocalEulerAngles(GetParam().euler);
        c->gameObject().setLocalScale(GetParam().scale);
    }
    const BoxCollider::World& w = a.world();
    const Vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0.1f, 0}, {0.3f, -0.2f, 1}};
    int hits = 0;
    for (float u = -1.2f; u <= 1.2f; u += 0.1f)
        for (float v = -1.2f; v <= 1.2f; v += 0.3f)
            for (const Vec3& d : dirs) {
                // Past the faces by a little more than the scale, so that a flat box is met too.
                const Vec3 reach = w.half + 0.2f;
                const Vec3 from = w.centre + w.axes[0] * (u * reach[0]) +
                                  w.axes[1] * (v * reach[1]) + w.axes[2] * (u * v * reach[2]);
                RaycastHit hit;
                hits += engine.physics().raycastEveryBox(from, d, 6.0f, hit) ? 1 : 0;
                expectSameAnswer(engine.physics(), from, d, 6.0f);
                if (HasFatalFailure()) return;
            }
    EXPECT_GT(hits, 20) << "rays from outside should meet the boxes";
}

const Pose kPoses[] = {
    {"straight", {0, 0, 0}, {1, 1, 1}},
    {"a little yawed", {0, 3, 0}, {1, 1, 1}},
    {"turned a quarter", {0, 45, 0}, {1, 1, 1}},
    {"tilted and rolled", {20, 10, 35}, {1, 1, 1}},
    {"mirrored and stretched", {0, 10, 0}, {-1, 2, 0.5f}},
    {"thin as a sheet", {0, 0, 0}, {1, 0.01f, 1}},
};

INSTANTIATE_TEST_SUITE_P(Poses, BroadPhasePoseTest, ::testing::ValuesIn(kPoses), CaseName{});

// A pile-up driving on, as the biggest pools make one: hundreds of cars on a few lanes over a
// short stretch, each only moved on every frame at its own speed, each looking ahead from its
// front, which lies inside the cars it overlaps.
TEST_F(BroadPhaseTest, APileUpDrivingOnAnswersAsEveryBox) {
    std::minstd_rand rng(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    struct Car {
        GameObject* object;
        float speed;
    };
    std::vector<Car> cars;
    for (int i = 0; i < 600; ++i) {
        GameObject& root = object("car");
        root.setLocalPosition(
            {-2.1f + 1.4f * static_cast<float>(i % 4) + 0.2f * unit(rng), 0.1f, 50.0f * unit(rng)});
        root.addComponent<BoxCollider>().size = {1.6f, 1.2f, 4.0f + unit(rng)};
        cars.push_back({&root, 5.0f + 20.0f * unit(rng)});
    }
    int hits = 0;
    for (int frame = 0; frame < 20; ++frame) {
        for (Car& car : cars)
            car.object->translate({0.0f, 0.0f, car.speed / 60.0f});
        for (const Car& car : cars) {
            const Vec3 front = car.object->position() + Vec3(0.0f, 0.3f, 2.0f);
            RaycastHit hit;
            hits += engine.physics().raycastEveryBox(front, {0, 0, 1}, 10.0f, hit) ? 1 : 0;
            expectSameAnswer(engine.physics(), front, {0, 0, 1}, 10.0f);
            if (HasFatalFailure()) return;
        }
        step();
    }
    EXPECT_GT(hits, 1000) << "the cars should see the ones ahead";
}

// A pile on one cell whose boxes change shape where they stand: a ray that started inside one
// before meets it once it has shrunk, turned or been resized away from the ray's start.
struct Reshape {
    const char* what;
    void (*apply)(BoxCollider& box);
};

class BroadPhaseReshapeTest : public BroadPhaseTest,
                              public ::testing::WithParamInterface<Reshape> {};

TEST_P(BroadPhaseReshapeTest, APileReshapedInPlaceAnswersAsEveryBox) {
    std::vector<BoxCollider*> pile;
    for (int i = 0; i < 8; ++i)
        pile.push_back(
            &box({0.7f, 0.5f, 2.0f}, {0.8f + 0.01f * static_cast<float>(i), 1.0f, 3.0f}));
    const Vec3 start{0.7f, 0.5f, 1.0f};
    RaycastHit hit;
    EXPECT_FALSE(engine.physics().raycast(start, {0, 0, 1}, 5.0f, hit)) << "it starts in all";
    BoxCollider& changed = *pile[3];
    GetParam().apply(changed);
    step();
    for (float x = 0.1f; x <= 1.3f; x += 0.2f)
        for (float z = 0.2f; z <= 3.8f; z += 0.4f)
            for (const Vec3& d : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0)})
                expectSameAnswer(engine.physics(), {x, 0.5f, z}, d, 5.0f);
    ASSERT_TRUE(engine.physics().raycast(start, {0, 0, 1}, 5.0f, hit));
    EXPECT_EQ(hit.collider, &changed);
}

const Reshape kReshapes[] = {
    {"scaled down",
     [](BoxCollider& b) {
         b.gameObject().setLocalScale({1.0f, 1.0f, 0.2f});
     }},
    {"resized",
     [](BoxCollider& b) {
         b.size = {0.8f, 1.0f, 0.6f};
     }},
    {"turned across",
     [](BoxCollider& b) {
         b.gameObject().setLocalEulerAngles({0, 90, 0});
     }},
};

INSTANTIATE_TEST_SUITE_P(Reshapes, BroadPhaseReshapeTest, ::testing::ValuesIn(kReshapes),
                         CaseName{});

// A level skips the rays beyond every box it has held; a slab raised into them, or a huge box
// made there, is met at once.
TEST_F(BroadPhaseTest, BoxesMovedIntoRaysALevelSkippedAreMet) {
    BoxCollider& slab = box({0.0f, -2.0f, 30.0f}, {7.0f, 0.1f, 35.0f});
    BoxCollider& huge = box({0.0f, -20.0f, 35.0f}, {3000.0f, 10.0f, 0.2f});  // a wall, sunk
    expectSameAnswers();
    slab.gameObject().setPosition({0.0f, 0.0f, 30.0f});
    expectSameAnswers();
    huge.gameObject().setPosition({0.0f, 0.0f, 35.0f});
    expectSameAnswers();
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().raycast({0.0f, 0.3f, 20.0f}, {0, 0, 1}, 30.0f, hit));
    EXPECT_EQ(hit.collider, &huge) << "nearer than the slab along the ray";
    EXPECT_TRUE(engine.physics().raycast({0.0f, 0.3f, 20.0f}, {0, -1, 0}, 1.0f, hit));
    EXPECT_EQ(hit.collider, &slab);
}

// A crowd piled on a few cells, as the biggest pools make it: thousands of boxes (more than the
// first table holds, so it grows while they are made), many in every cell and overlapping, rays
// that start inside some of them; then a part of the crowd leaves in no order and the rest moves.
TEST_F(BroadPhaseTest, ACrowdPiledOnAFewCellsAnswersAsEveryBox) {
    std::minstd_rand rng(5);
    std::uniform_real_distribution<float> lane(-3.0f, 3.0f), depth(0.0f, 40.0f), unit(0, 1);
    std::vector<BoxCollider*> crowd;
    for (int i = 0; i < 5000; ++i)
        crowd.push_back(&box({lane(rng), 0.3f * unit(rng), depth(rng)},
                             {0.6f + unit(rng), 1.0f, 1.5f + 3.0f * unit(rng)}));
    const auto rays = [&](int n) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) {
            const Vec3 from{lane(rng), 0.3f, depth(rng)};
            expectSameAnswer(engine.physics(), from, {0, 0, 1}, 4.0f);
            expectSameAnswer(engine.physics(), from, {0, 0, -1}, 9.0f);
            expectSameAnswer(engine.physics(), from, {unit(rng) - 0.5f, 0.0f, 1.0f}, 6.0f);
        }
    };
    rays(200);
    for (BoxCollider* c : crowd)
        if (rng() % 3 == 0)
            c->gameObject().setActive(false);
        else if (rng() % 2 == 0)
            c->gameObject().translate({0.0f, 0.0f, unit(rng) - 0.5f});
    rays(200);
    step();
    rays(100);
}

// Boxes over one cell and over many, along the road and across it, driving on; mid-drive one
// grows ten times longer and later one ten times wider, each reaching past its neighbours' cells
// as none did before. Rays both ways along the road, aslant and across, short and long, from
// everywhere: a ray toward lower z meets a long box's near end cells before its low corner.
TEST_F(BroadPhaseTest, BoxesOverManyCellsAnswerAsEveryBoxToRaysBothWays) {
    std::minstd_rand rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vec3 sizes[] = {{0.5f, 1.0f, 1.0f},
                          {1.8f, 1.0f, 4.5f},
                          {1.0f, 1.0f, 30.0f},
                          {9.0f, 1.0f, 1.0f},
                          {3.0f, 1.0f, 12.0f}};
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 40; ++i)
        boxes.push_back(&box({-5.0f + 10.0f * unit(rng), 0.3f, 100.0f * unit(rng)},
                             sizes[i % std::size(sizes)]));
    const Vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {0.2f, 0, -1}, {-0.3f, 0, 1}, {1, 0, 0}};
    const float lengths[] = {3.0f, 40.0f};
    int hits = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->gameObject().translate({0.0f, 0.0f, 0.1f * static_cast<float>(i % 5) - 0.2f});
        if (frame == 20) boxes[1]->gameObject().setLocalScale({1.0f, 1.0f, 10.0f});
        if (frame == 40) boxes[6]->gameObject().setLocalScale({10.0f, 1.0f, 1.0f});
        for (int r = 0; r < 40; ++r) {
            const Vec3 from{-6.0f + 12.0f * unit(rng), 0.3f, -10.0f + 130.0f * unit(rng)};
            for (const Vec3& d : dirs)
                for (float length : lengths) {
                    RaycastHit hit;
                    hits += engine.physics().raycastEveryBox(from, d, length, hit) ? 1 : 0;
                    expectSameAnswer(engine.physics(), from, d, length);
                    if (HasFatalFailure()) return;
                }
        }
        step();
    }
    EXPECT_GT(hits, 5000) << "the rays should meet the boxes";
}

// Cars of every size drive through a road strewn with coins, each at its own speed: every step,
// each car and coin that have just begun to overlap are told once each, as the overlaps of their
// bounds say, whichever cells hold them.
TEST_F(BroadPhaseTest, ContactsAreToldOnceAsTheBoundsBeginToOverlap) {
    std::minstd_rand rng(9);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    using Pair = std::pair<const BoxCollider*, const BoxCollider*>;
    std::set<Pair> told;
    const auto tell = [&told](Probe& p, std::string_view event) {
        if (event == "contact")
            told.insert({p.gameObject().getComponent<BoxCollider>(), p.lastContact});
    };
    std::vector<BoxCollider*> cars, coins;
    for (int i = 0; i < 40; ++i) {
        BoxCollider& c = box({-4.2f + 0.7f * static_cast<float>(i % 13), 0.3f, 8.0f * unit(rng)},
                             {0.8f + 2.0f * unit(rng), 1.0f, 2.0f + 9.0f * unit(rng)});
        c.body = true;
        withProbe(c.gameObject(), "car").hook = tell;
        cars.push_back(&c);
    }
    for (int i = 0; i < 400; ++i) {
        BoxCollider& c = box({-5.0f + 10.0f * unit(rng), 0.3f, 10.0f + 150.0f * unit(rng)},
                             Vec3(0.3f + 0.5f * unit(rng)));
        c.isTrigger = true;
        withProbe(c.gameObject(), "coin").hook = tell;
        coins.push_back(&c);
    }
    std::set<Pair> before;
    std::size_t contacts = 0;
    for (int frame = 0; frame < 240; ++frame) {
        for (std::size_t i = 0; i < cars.size(); ++i)
            cars[i]->gameObject().translate({0.0f, 0.0f, 0.3f + 0.02f * static_cast<float>(i)});
        told.clear();
        clearLog();
        step(1, 0.02f);
        std::set<Pair> now, begun;
        for (const BoxCollider* car : cars)
            for (const BoxCollider* coin : coins)
                if (boundsMeet(car->world().lo, car->world().hi, coin->world().lo,
                               coin->world().hi))
                    now.insert({car, coin});
        for (const Pair& p : now)
            if (!before.count(p)) {
                begun.insert(p);
                begun.insert({p.second, p.first});
            }
        ASSERT_EQ(told, begun) << "frame " << frame;
        ASSERT_EQ(probeLabels("contact").size(), begun.size()) << "each told once, frame " << frame;
        contacts += begun.size();
        before = now;
    }
    EXPECT_GT(contacts, 1000u) << "the cars should drive through many coins";
}

// A region's query leaves out no box for lying about a point: a car driving into a pile of coins
// around the world's origin is told of every one.
TEST_F(BroadPhaseTest, APileAroundTheOriginIsMetByACarDrivingIn) {
    std::set<const BoxCollider*> told;
    const auto tell = [&told](Probe& p, std::string_view event) {
        if (event == "contact") told.insert(p.lastContact);
    };
    BoxCollider& car = box({0.0f, 0.0f, -6.0f}, {1.0f, 1.0f, 2.0f});
    car.body = true;
    withProbe(car.gameObject(), "car").hook = tell;
    std::set<const BoxCollider*> pile;
    for (int i = 0; i < 8; ++i) {
        BoxCollider& c = box(Vec3(0.0f), Vec3(0.5f + 0.05f * static_cast<float>(i)));
        c.isTrigger = true;
        pile.insert(&c);
    }
    for (int frame = 0; frame < 12; ++frame) {
        car.gameObject().translate({0.0f, 0.0f, 0.5f});
        step(1, 0.02f);
    }
    EXPECT_EQ(told, pile);
}

}  // namespace
}  // namespace varno::test
