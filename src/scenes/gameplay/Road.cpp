#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Meshes.h"
#include "scenes/gameplay/GameplayParts.h"
#include "world/Setsideproppositon.h"
#include "world/sidepropsmove.h"

namespace varno {
namespace {

constexpr float kSegmentX = 6.5f;  // segments sit to the right; their contents come back to x 0
constexpr float kSegmentLength = 35.0f;
constexpr float kRoadWidth = 7.0f;     // five lanes of 1.4
constexpr float kGroundWidth = 60.0f;  // the ground reaches past the scenery on both sides
constexpr float kSlabDepth = 0.1f;
// Environment sets in the order a segment shows them.
constexpr std::array<const char*, 4> kSets = {meshes::kCountry, meshes::kCity, meshes::kDesert,
                                              meshes::kSnow};
// Transition pieces: two at the end of set 1, two at the end of set 3.
constexpr std::array<float, 4> kTransitionZ = {-8.75f, 8.75f, -8.75f, 8.75f};

// A child centred on the road (x 0 in the world).
GameObject& onRoad(Engine& engine, const char* name, GameObject& segment) {
    GameObject& child = engine.createObject(name, &segment);
    child.setLocalPosition(Vec3(-kSegmentX, 0.0f, 0.0f));
    return child;
}

// A slab whose top is at the given height, for rays that meet the road or the ground.
void addSlab(Engine& engine, GameObject& segment, const char* tag, float width, float top) {
    GameObject& slab = onRoad(engine, tag, segment);
    slab.tag = tag;
    BoxCollider& box = slab.addComponent<BoxCollider>();
    box.size = Vec3(width, kSlabDepth, kSegmentLength);
    box.center = Vec3(0.0f, top - kSlabDepth / 2.0f, 0.0f);
}

void addModelChild(Engine& engine, GameObject& segment, const char* name, const char* mesh) {
    onRoad(engine, name, segment).addComponent<Model>().mesh = mesh;
}

// Set 0 shows from the start; the segment turns to the others itself.
void addSets(Engine& engine, GameObject& segment, Setsideproppositon& props) {
    for (std::size_t i = 0; i < kSets.size(); ++i) {
        GameObject& set = onRoad(engine, kSets[i], segment);
        set.addComponent<Model>().mesh = kSets[i];
        set.setActive(i == 0);
        props.env.push_back(&set);
    }
    for (float z : kTransitionZ) {
        GameObject& piece = onRoad(engine, meshes::kTransition, segment);
        piece.setLocalPosition(Vec3(piece.localPosition().x, piece.localPosition().y, z));
        piece.addComponent<Model>().mesh = meshes::kTransition;
        piece.setActive(false);
        props.extraOb.push_back(&piece);
    }
}

Setsideproppositon& buildSegment(Engine& engine, int index) {
    GameObject& segment = engine.createObject("RoadSegment" + std::to_string(index));
    segment.setLocalPosition(Vec3(
        kSegmentX, 0.0f, gameplay::kFirstSegmentZ + static_cast<float>(index) * kSegmentLength));
    auto& props = segment.addComponent<Setsideproppositon>();
    props.lastchangerequire = gameplay::kLastChangeRequire;
    segment.addComponent<sidepropsmove>();
    addModelChild(engine, segment, "Road", meshes::kRoad);
    addSlab(engine, segment, "road", kRoadWidth, 0.0f);
    addSlab(engine, segment, "ground", kGroundWidth, -kSlabDepth / 2.0f);
    addSets(engine, segment, props);
    return props;
}

}  // namespace

// Each segment follows the one before it; the first follows the last, which closes the chain.
void buildRoad(Engine& engine) {
    std::array<Setsideproppositon*, gameplay::kSegmentCount> segments{};
    for (int i = 0; i < gameplay::kSegmentCount; ++i)
        segments[i] = &buildSegment(engine, i);
    for (std::size_t i = 0; i < segments.size(); ++i)
        segments[i]->obj = &segments[(i + segments.size() - 1) % segments.size()]->gameObject();
}

}  // namespace varno
