#pragma once
// The engine's object tree: owns every scene object and template, keeps the scene's objects in
// creation order, copies templates, finds objects and removes them.
//
// Removals asked for while the engine defers them (inside a frame, a load or a call scope) wait in
// a list until applyRemovals; a removed object is freed there, after its behaviours' destroy.
// Removals asked for by those destroy steps join the same pass, and nothing is freed until the
// pass is over, so a step never finds an object pulled from under it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varno {

class Component;
class Engine;
class GameObject;
class LifeCycle;
class Scheduler;

class ObjectTree {
public:
    ObjectTree(Engine& engine, LifeCycle& life, Scheduler& scheduler);
    ~ObjectTree();
    ObjectTree(const ObjectTree&) = delete;
    ObjectTree& operator=(const ObjectTree&) = delete;

    // A template (or anything under one) lives outside the scene: never stepped, found or hit.
    GameObject& create(std::string name, GameObject* parent, bool isTemplate);
    // An independent copy of original's tree with fresh components, its references into the
    // tree pointed at the copies; woken unless the life cycle is held.
    GameObject& copy(const GameObject& original, GameObject* parent);
    void markSurvivor(GameObject& object);  // its whole tree, from the root

    GameObject* find(std::string_view name) const;        // active in the hierarchy only
    GameObject* findWithTag(std::string_view tag) const;  // active in the hierarchy only
    // Every object of the scene and the survivors, in creation order (templates excluded).
    const std::vector<GameObject*>& objects() const { return order_; }

    // --- removal ------------------------------------------------------------------------
    void requestRemoval(GameObject& object);
    void applyRemovals();
    bool removing() const { return removing_; }
    // The objects a scene unload takes, templates included: all of them, or all but survivors.
    std::vector<GameObject*> unloading(bool survivorsToo) const;
    // Marks them removed and takes them out of surviving parents (their behaviours are done); the
    // reference audit then reports any survivor still pointing into them.
    void release(const std::vector<GameObject*>& doomed);
    // Frees every removed object, after the scheduler and life cycle forgot their behaviours
    // (at the end of the removal pass when one is running).
    void sweep();
    void clear();

private:
    using ObjectMap = std::map<const GameObject*, GameObject*>;
    using ComponentMap = std::map<const Component*, Component*>;
    GameObject& copyTree(const GameObject& original, GameObject* parent, ObjectMap& objects,
                         ComponentMap& components);
    static void remapReferences(const ObjectMap& objects, const ComponentMap& components);

    Engine& engine_;
    LifeCycle& life_;
    Scheduler& scheduler_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> order_;
    std::vector<GameObject*> toDestroy_;
    bool removing_ = false;
};

}  // namespace varno
