// Scene objects' transforms and hierarchy: Euler angles applied z, then x, then y; forward +z,
// right +x, up +y; world values through scaled and rotated parents.
#include "platform/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "support/CaseName.h"

namespace varno::test {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what,
                float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class GameObjectTest : public EngineTest {};

TEST_F(GameObjectTest, EulerAnglesTurnTheLocalAxes) {
    struct Case {
        Vec3 euler, forward, right, up;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, "none"},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, "yaw right"},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, "pitch down"},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, "roll"},
        {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, "x before y"},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, "z before y"},
    };
    for (const Case& c : cases) {
        GameObject& o = object("o");
        o.setEulerAngles(c.euler);
        expectNear(o.forward(), c.forward, c.what);
        expectNear(o.right(), c.right, c.what);
        expectNear(o.up(), c.up, c.what);
        // Read back and applied again: close, though a pitch of 90 degrees reads back a few
        // hundredths of a degree off.
        const Quat back = eulerRotation(o.eulerAngles());
        expectNear(back * Vec3(0, 0, 1), c.forward, c.what, 1e-3f);
        expectNear(back * Vec3(1, 0, 0), c.right, c.what, 1e-3f);
    }
}

// The zero angles skip their sine and cosine: the quaternion must still be the product of the
// three turns bit for bit, the signs of zero included, or a seeded drive would drift.
TEST_F(GameObjectTest, EulerRotationIsTheProductOfItsThreeTurnsToTheBit) {
    const std::vector<Vec3> cases = {
        {0.0f, 0.0f, 0.0f},   {-0.0f, 0.0f, -0.0f},  {0.0f, 37.5f, 0.0f},   {-0.0f, -12.25f, -0.0f},
        {90.0f, 0.0f, -0.0f}, {0.0f, -0.0f, 180.0f}, {10.0f, 20.0f, 30.0f}, {1e-30f, 0.0f, 0.0f},
    };
    for (const Vec3& d : cases) {
        const Vec3 r = glm::radians(d);
        const Quat expected = glm::angleAxis(r.y, Vec3(0, 1, 0)) *
                              glm::angleAxis(r.x, Vec3(1, 0, 0)) *
                              glm::angleAxis(r.z, Vec3(0, 0, 1));
        const Quat made = eulerRotation(d);
        EXPECT_EQ(std::memcmp(&made, &expected, sizeof(Quat)), 0)
            << d.x << " " << d.y << " " << d.z;
    }
}

template <int Axis>
void expectTurnsAbout(const std::vector<float>& angles) {
    AxisTurnMemo<Axis> turn;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        Vec3 degrees(0.0f);
        degrees[Axis] = angles[i];
        const Quat fresh = eulerRotation(degrees);
        EXPECT_EQ(std::memcmp(&turn(angles[i]), &fresh, sizeof(Quat)), 0)
            << "axis " << Axis << ", angle " << i;
    }
}

// The remembered turn about one axis is eulerRotation's for each angle asked in turn, about that
// axis only: an angle asked again after another is not the other's, -0 is apart from +0.
TEST_F(GameObjectTest, TheRememberedTurnAboutOneAxisIsEulerRotationsForEachAngle) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> angles = {3.3f, 3.3f,  0.0f, -0.0f,  0.0f, 200.0f / 60.0f,
                                       -3.3f, nan, nan,  1e-40f, 3.3f, 1e-40f};
    expectTurnsAbout<0>(angles);
    expectTurnsAbout<1>(angles);
    expectTurnsAbout<2>(angles);
}

// The remembered turn answers each pair as the product itself does, bit for bit: pairs that
// differ in the rotation or the angle only, or by the sign of a zero, are not taken for each
// other, and an angle asked again after another is not the other's.
TEST_F(GameObjectTest, TheRememberedTurnIsTheProductOfEachPairAsked) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quat tyre = eulerRotation({31.0f, 0.0f, 0.0f});
    const Quat none{1.0f, 0.0f, 0.0f, 0.0f};
    const Quat half{0.0f, 1.0f, 0.0f, 0.0f};        // half a turn about x
    const Quat halfOther{-0.0f, 1.0f, 0.0f, 0.0f};  // its product keeps the sign of w's zero
    const std::vector<std::pair<Quat, float>> pairs = {
        {tyre, 4.5f},  {tyre, 4.5f},      {tyre, 0.0f}, {none, 0.0f},      {none, 4.5f},
        {half, 4.5f},  {half, 0.0f},      {half, -0.0f}, {halfOther, 0.0f}, {half, -0.0f},
        {half, 0.0f},  {halfOther, -0.0f}, {tyre, 4.5f}, {tyre, nan},       {tyre, nan},
        {none, 1e-40f}, {none, 4.5f},      {none, 1e-40f},
    };
    TurnMemo<0> memo;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [from, degrees] = pairs[i];
        const Quat fresh = from * eulerRotation(Vec3(degrees, 0.0f, 0.0f));
        EXPECT_EQ(std::memcmp(&memo(from, degrees), &fresh, sizeof(Quat)), 0) << "pair " << i;
    }
}

// The remembered forward is the object's own, bit for bit, for each rotation in turn.
TEST_F(GameObjectTest, TheRememberedForwardIsTheObjectsOwn) {
    const std::vector<Quat> rotations = {
        {1.0f, 0.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 0.0f, 0.0f},
        eulerRotation({0.0f, 6.0f, 0.0f}),
        {1.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},
        {-0.0f, 1.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},
        eulerRotation({10.0f, 20.0f, 30.0f}),
    };
    ForwardMemo memo;
    GameObject& o = object("o");
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        o.setLocalRotation(rotations[i]);
        const Vec3 own = o.forward();
        EXPECT_EQ(std::memcmp(&memo(o.rotation()), &own, sizeof(Vec3)), 0) << "rotation " << i;
    }
}

// A move in the object's own space is its rotation times the move, to the bit, whether or not
// the rotation turns: the signs of zero and the moves that are not finite included.
TEST_F(GameObjectTest, AMoveInItsOwnSpaceIsTheTurnedMoveToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Quat> rotations = {
        {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, -0.0f, 0.0f, 0.0f}, eulerRotation({0.0f, 6.0f, 0.0f})};
    const std::vector<Vec3> moves = {
        {0.0f, 0.0f, 0.25f}, {0.0f, 0.0f, -0.25f}, {-0.0f, 0.0f, 0.25f}, {0.0f, -0.0f, -0.0f},
        {0.0f, 0.0f, inf},   {-inf, 0.0f, 1.0f},   {0.0f, nan, 0.0f},    {1e-40f, 3.0f, -7.5f},
    };
    const std::vector<Vec3> starts = {{0.0f, 0.1f, 12.0f}, {-0.0f, 0.0f, -0.0f}};
    for (std::size_t r = 0; r < rotations.size(); ++r)
        for (std::size_t m = 0; m < moves.size(); ++m)
            for (const Vec3& start : starts) {
                GameObject& o = object("o");
                o.setLocalRotation(rotations[r]);
                o.setLocalPosition(start);
                o.translate(moves[m], Space::Self);
                const Vec3 expected = start + rotations[r] * moves[m];
                EXPECT_EQ(std::memcmp(&o.localPosition(), &expected, sizeof(Vec3)), 0)
                    << "rotation " << r << ", move " << m << ", from " << start.x;
            }
}

// Writes of an equal value are skipped only when the bits are the same: -0 after +0 is a move,
// and the world matrix (already computed once) shows it.
TEST_F(GameObjectTest, AWriteOfTheOtherZeroStillMovesTheObject) {
    GameObject& o = object("o");
    o.setLocalPosition({0.0f, 1.0f, 2.0f});
    o.setLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(std::signbit(o.localToWorld()[3].x));
    EXPECT_FALSE(std::signbit(o.localToWorld()[0].x));
    o.setLocalPosition({-0.0f, 1.0f, 2.0f});
    EXPECT_TRUE(std::signbit(o.localToWorld()[3].x)) << "the position's zero";
    o.setLocalScale({-0.0f, 1.0f, 1.0f});
    EXPECT_TRUE(std::signbit(o.localToWorld()[0].x)) << "the scale's zero";
    o.setLocalPosition({0.0f, 1.0f, 2.0f});
    EXPECT_FALSE(std::signbit(o.localToWorld()[3].x)) << "and back";
}

// A chain of three whose writes come one by one, each matrix read or not in between, ends with
// the very bits of a chain made afresh with the same local transforms: a move keeps the turned
// columns only while they are what the whole product makes (zeros signed by the parent's place,
// a parent's columns made again, a place that is not finite).
struct Write {
    int level;  // 0 the root, 2 the child
    enum { Place, Turn, Scale } what;
    Vec3 value;
    bool read = true;  // the matrices are read after it
};

struct Chain {
    const char* what;
    std::vector<Write> writes;
};

class GameObjectChainTest : public GameObjectTest, public ::testing::WithParamInterface<Chain> {
protected:
    static void apply(GameObject& o, const Write& w) {
        if (w.what == Write::Place) o.setLocalPosition(w.value);
        if (w.what == Write::Turn) o.setLocalEulerAngles(w.value);
        if (w.what == Write::Scale) o.setLocalScale(w.value);
    }
    std::vector<GameObject*> chain(const char* name) {
        std::vector<GameObject*> levels;
        for (int i = 0; i < 3; ++i) {
            levels.push_back(&object(name, i ? levels.back() : nullptr));
            // Mirrored below the root: their zeros are negative, and a parent's place signs them.
            if (i > 0) levels.back()->setLocalScale({-1.0f, 1.0f, 1.0f});
        }
        return levels;
    }
};

TEST_P(GameObjectChainTest, MovedMatricesAreTheOnesAFreshChainMakes) {
    std::vector<GameObject*> moved = chain("moved");
    for (GameObject* o : moved)
        o->localToWorld();
    for (std::size_t i = 0; i < GetParam().writes.size(); ++i) {
        const Write& w = GetParam().writes[i];
        apply(*moved[w.level], w);
        if (!w.read) continue;
        std::vector<GameObject*> fresh = chain("fresh");
        for (int level = 0; level < 3; ++level) {
            fresh[level]->setLocalPosition(moved[level]->localPosition());
            fresh[level]->setLocalRotation(moved[level]->localRotation());
            fresh[level]->setLocalScale(moved[level]->localScale());
        }
        for (int level = 2; level >= 0; --level) {
            const glm::mat4 a = moved[level]->localToWorld(), b = fresh[level]->localToWorld();
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
                << "level " << level << " after write " << i;
        }
    }
}

const Chain kChains[] = {
    {"the root drives along",
     {{0, Write::Place, {0, 0.1f, 1}},
      {0, Write::Place, {0, 0.1f, 2}},
      {0, Write::Place, {3, 0.1f, 2}}}},
    {"the child only moves", {{2, Write::Place, {1, 2, 3}}, {2, Write::Place, {-1, -2, -3}}}},
    {"the parent crosses zero",
     {{1, Write::Place, {0, 1, 0}}, {1, Write::Place, {0, -1, 0}}, {1, Write::Place, {-2, 1, -4}}}},
    {"the root crosses zero, the parent's place keeps its sign",
     {{1, Write::Place, {0, -10, 0}}, {0, Write::Place, {0, 1, 0}}, {0, Write::Place, {0, -1, 0}}}},
    {"the parent goes to infinity and back",
     {{1, Write::Place, {0, INFINITY, 0}},
      {1, Write::Place, {0, 1, 0}},
      {1, Write::Place, {0, 2, 0}}}},
    {"the parent goes nowhere, then nowhere else",
     {{1, Write::Place, {0, NAN, 0}},
      {1, Write::Place, {0, -NAN, 0}},
      {1, Write::Place, {0, 1, 0}}}},
    {"the root turns, then moves",
     {{0, Write::Turn, {0, 30, 0}}, {0, Write::Place, {1, 0, 5}}, {0, Write::Place, {-1, 0, 6}}}},
    {"moved, then turned before a read",
     {{1, Write::Place, {0, -3, 0}, false},
      {1, Write::Turn, {10, 0, 0}},
      {1, Write::Place, {0, 3, 0}}}},
    {"turned, then moved before a read",
     {{0, Write::Turn, {0, 0, 45}, false},
      {0, Write::Place, {0, -1, 0}},
      {2, Write::Place, {0, 1, 1}}}},
    {"scaled flat, then moved",
     {{1, Write::Scale, {0, 1, 1}}, {1, Write::Place, {-1, 0, 0}}, {1, Write::Place, {1, 0, 0}}}},
};

INSTANTIATE_TEST_SUITE_P(Writes, GameObjectChainTest, ::testing::ValuesIn(kChains), CaseName{});

TEST_F(GameObjectTest, WorldValuesGoThroughTheParents) {
    GameObject& parent = object("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale(Vec3(2.0f));
    GameObject& child = object("child", &parent);
    child.setLocalPosition({0, 0, 1});
    expectNear(child.position(), {12, 0, 0}, "the parent's turn and scale apply");
    expectNear(child.forward(), {1, 0, 0}, "the child turns with its parent");
    expectNear(child.lossyScale(), Vec3(2.0f), "scales multiply");
    child.setPosition({10, 4, 0});
    expectNear(child.localPosition(), {0, 2, 0}, "a world position set through the parent");
    child.translate({0, 0, 1});
    expectNear(child.position(), {11, 4, 0}, "translate in its own space");
    child.translate({0, 0, 1}, Space::World);
    expectNear(child.position(), {11, 4, 1}, "translate in the world");
}

// An object's world rotation turns by its own rotation first, then by each parent's up to the
// root: the product is taken from the root down, to the bit, and turns that do not commute tell
// the order.
TEST_F(GameObjectTest, AWorldRotationIsTheProductFromTheRootDown) {
    const Vec3 angles[] = {{0.0f, 90.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}};
    std::vector<GameObject*> chain;
    for (const Vec3& a : angles) {
        chain.push_back(&object("level", chain.empty() ? nullptr : chain.back()));
        chain.back()->setLocalEulerAngles(a);
    }
    Quat product = chain[0]->localRotation();
    for (std::size_t level = 1; level < chain.size(); ++level) {
        product = product * chain[level]->localRotation();
        const Quat world = chain[level]->rotation();
        EXPECT_EQ(std::memcmp(&world, &product, sizeof world), 0) << "level " << level;
    }
    // Pitched down by its own turn, then turned about the vertical, which leaves straight down.
    expectNear(chain[1]->forward(), {0.0f, -1.0f, 0.0f}, "its own turn first");
}

TEST_F(GameObjectTest, RotateAndLookAt) {
    GameObject& o = object("o");
    o.rotate({0, 90, 0});
    o.rotate({90, 0, 0});
    expectNear(o.forward(), {0, -1, 0}, "the second turn is about its own right axis");
    GameObject& w = object("w");
    w.rotate({90, 0, 0});
    w.rotate({0, 90, 0}, Space::World);
    expectNear(w.forward(), {0, -1, 0}, "a world turn about y leaves a downward look down");
    expectNear(w.up(), {1, 0, 0}, "and turns its up");

    GameObject& eye = object("eye");
    eye.setLocalPosition({1, 1, 1});
    eye.lookAt({1, 1, 5});
    expectNear(eye.forward(), {0, 0, 1}, "looking ahead");
    eye.lookAt({4, 1, 1});
    expectNear(eye.forward(), {1, 0, 0}, "looking right");
    expectNear(eye.up(), {0, 1, 0}, "up stays up");
    eye.lookAt(eye.position());
    expectNear(eye.forward(), {1, 0, 0}, "looking at itself changes nothing");
}

TEST_F(GameObjectTest, ReparentingKeepsTheLocalOrTheWorldTransform) {
    GameObject& parent = object("parent");
    parent.setLocalPosition({5, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    GameObject& kept = object("kept");
    kept.setLocalPosition({1, 2, 3});
    kept.setParent(&parent, true);
    expectNear(kept.position(), {1, 2, 3}, "world position stays");
    expectNear(kept.forward(), {0, 0, 1}, "world rotation stays");
    GameObject& local = object("local");
    local.setLocalPosition({0, 0, 1});
    local.setParent(&parent);
    expectNear(local.localPosition(), {0, 0, 1}, "local position kept");
    expectNear(local.position(), {6, 0, 0}, "so the world one moves");
}

TEST_F(GameObjectTest, HierarchyQueries) {
    GameObject& root = object("root");
    GameObject& a = object("a", &root);
    GameObject& b = object("b", &a);
    EXPECT_EQ(root.child(0), &a);
    EXPECT_EQ(root.child(5), nullptr);
    EXPECT_EQ(root.findChild("a"), &a);
    EXPECT_EQ(root.findChild("b"), nullptr) << "direct children only";
    root.setParent(&b);
    EXPECT_EQ(root.parent(), nullptr) << "no cycles";
    a.setParent(&a);
    EXPECT_EQ(a.parent(), &root);
    Probe& deep = withProbe(b, "deep");
    EXPECT_EQ(root.getComponentInChildren<Probe>(), &deep);
    b.setParent(nullptr);
    EXPECT_EQ(root.getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(a.childCount(), 0u);
}

}  // namespace
}  // namespace varno::test
