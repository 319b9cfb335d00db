/*
 * Finds component references that lead from one set of objects into another and logs each as a
 * warning. The targets and their components go into a map keyed by address; the holders'
 * components then have their remaps run with functions that return what they are given, so the
 * reflection data itself shows the pointers held. checkUnload takes the objects that outlive an
 * unload as holders and the doomed ones as targets; checkCopy takes the copy's tree and the
 * original's. Both must run while the targets still exist, since their components and names are
 * read.
 */
#include "platform/ReferenceAudit.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace varno::audit {
namespace {

#ifdef NDEBUG
bool g_enabled = false;
#else
bool g_enabled = true;
#endif

// Each target object and each of its components, by address, with the object it belongs to.
using TargetMap = std::unordered_map<const void*, const GameObject*>;

TargetMap mapTargets(std::span<const GameObject* const> targets) {
    TargetMap map;
    for (const GameObject* o : targets) {
        map[o] = o;
        for (const auto& c : o->components())
            map[c.get()] = o;
    }
    return map;
}

// Runs every remap of the component with a map that changes nothing and notes what it is shown.
void collect(const GameObject& holder, Component& c, const TargetMap& targets,
             std::vector<StrayReference>& found) {
    const ClassInfo& info = c.classInfo();
    info.forEachRemap([&](const std::string& field, const auto& remap) {
        auto note = [&](const void* p) {
            // A null reference is an empty one and never counts. The names reported come from the
            // map's object, not through p.
            auto it = p ? targets.find(p) : targets.end();
            if (it != targets.end())
                found.push_back({info.name, field, holder.name, it->second->name});
        };
        Remapper spy;
        // Returning the argument matters: remapRef writes the result back into the field, so
        // returning null would clear the reference.
        spy.object = [&](GameObject* o) {
            note(o);
            return o;
        };
        spy.component = [&](Component* t) {
            note(t);
            return t;
        };
        remap(c, spy);
    });
}

void report(const std::vector<StrayReference>& found, const char* where) {
    for (const StrayReference& s : found)
        log::warn("stray reference: " + s.className + "." + s.field + " on '" + s.holder +
                  "' points into '" + s.target + "', " + where);
}

}  // namespace

bool enabled() {
    return g_enabled;
}

bool setEnabled(bool on) {
    return std::exchange(g_enabled, on);
}

std::vector<StrayReference> findInto(std::span<const GameObject* const> holders,
                                     std::span<const GameObject* const> targets) {
    // Built once per call, so that a reference costs one hash lookup rather than a scan of the
    // targets.
    const TargetMap map = mapTargets(targets);
    std::vector<StrayReference> found;
    for (const GameObject* o : holders)
        for (const auto& c : o->components())
            collect(*o, *c, map, found);
    return found;
}

std::vector<const GameObject*> treeOf(const GameObject& root) {
    std::vector<const GameObject*> tree{&root};
    // The list doubles as the queue: children are appended behind the loop, which gives
    // breadth-first order. Access is by index because push_back may move the storage.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (GameObject* child : tree[i]->children())
            tree.push_back(child);
    return tree;
}

void checkUnload(std::span<const std::unique_ptr<GameObject>> owned,
                 std::span<GameObject* const> doomed) {
    if (!g_enabled || doomed.empty()) return;
    const std::unordered_set<const GameObject*> freed(doomed.begin(), doomed.end());
    std::vector<const GameObject*> survivors;
    // With A, B and C owned and B doomed, A and C are searched for references into B.
    for (const auto& o : owned)
        if (!freed.contains(o.get())) survivors.push_back(o.get());
    if (survivors.empty()) return;
    const std::vector<const GameObject*> targets(doomed.begin(), doomed.end());
    report(findInto(survivors, targets), "which the scene unload frees");
}

void checkCopy(const GameObject& original, const GameObject& copy) {
    if (!g_enabled) return;
    const std::vector<const GameObject*> copies = treeOf(copy);
    // A copy placed under its own original is part of the original's tree, but not a fault.
    const std::unordered_set<const GameObject*> ownTree(copies.begin(), copies.end());
    std::vector<const GameObject*> originals;
    for (const GameObject* o : treeOf(original))
        if (!ownTree.contains(o)) originals.push_back(o);
    report(findInto(copies, originals), "the original it was copied from");
}

}  // namespace varno::audit
