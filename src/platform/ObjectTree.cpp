/*
 * Owns the game objects, copies trees of them, finds them and removes them. owned_ holds templates
 * as well, while order_ lists the others for searching, in creation order. Removal takes several
 * steps: a request is queued, applyRemovals() runs the life cycle's callbacks and sets destroyed_,
 * and sweep() then frees the objects. A scene's unload uses unloading() to choose the objects and
 * release() to flag them, again leaving the freeing to sweep().
 */
#include "platform/ObjectTree.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/LifeCycle.h"
#include "platform/ReferenceAudit.h"
#include "platform/Reflection.h"
#include "platform/Scheduler.h"

namespace varno {

ObjectTree::ObjectTree(Engine& engine, LifeCycle& life, Scheduler& scheduler)
    : engine_(engine), life_(life), scheduler_(scheduler) {
    toDestroy_.reserve(64);
}

ObjectTree::~ObjectTree() = default;

GameObject& ObjectTree::create(std::string name, GameObject* parent, bool isTemplate) {
    owned_.push_back(std::make_unique<GameObject>(engine_, std::move(name)));
    GameObject& o = *owned_.back();
    o.isTemplate_ = isTemplate || (parent && parent->isTemplate_);
    // A child made under a survivor survives too, so markSurvivor() need not be called again for
    // it.
    o.survivesLoad_ = parent && parent->survivesLoad_;
    if (!o.isTemplate_) order_.push_back(&o);
    o.activeInHierarchy_ = !o.isTemplate_ && (!parent || parent->activeInHierarchy_);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

// --- copies -----------------------------------------------------------------------------

GameObject& ObjectTree::copyTree(const GameObject& original, GameObject* parent, ObjectMap& objects,
                                 ComponentMap& components) {
    const std::size_t childCount = original.children_.size();  // the copy may become one of them
    GameObject& copy = create(original.name, parent, false);
    copy.tag = original.tag;
    copy.setLocalPosition(original.localPosition());
    copy.setLocalRotation(original.localRotation());
    copy.setLocalScale(original.localScale());
    copy.activeSelf_ = original.activeSelf_;
    // create() took the copy's own flag as on; this brings in the original's flag.
    copy.activeInHierarchy_ = copy.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy.children_.reserve(original.children_.capacity());
    objects[&original] = &copy;
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> cc = c->clone();
        // Both maps go from original to copy, which remapReferences() needs to redirect pointers.
        components[c.get()] = cc.get();
        copy.attach(std::move(cc));
    }
    for (std::size_t i = 0; i < childCount; ++i)
        copyTree(*original.children_[i], &copy, objects, components);
    return copy;
}

void ObjectTree::remapReferences(const ObjectMap& objects, const ComponentMap& components) {
    Remapper map;
    map.object = [&objects](GameObject* o) {
        auto it = objects.find(o);
        // A reference to something outside the copied tree stays as it is: a component pointing to
        // its object's child gets the copied child, but one pointing to an object elsewhere shares
        // it with the original.
        return it == objects.end() ? o : it->second;
    };
    map.component = [&components](Component* c) {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    };
    for (auto& [from, to] : components) to->classInfo().remapReferences(*to, map);
}

GameObject& ObjectTree::copy(const GameObject& original, GameObject* parent) {
    ObjectMap objects;
    ComponentMap components;
    GameObject* made = nullptr;
    {
        // No life cycle until the whole tree and its references are in place.
        LifeCycle::Hold hold(life_);
        made = &copyTree(original, parent, objects, components);
    }
    // Only now are the maps complete; a component may refer to an object copied after it.
    remapReferences(objects, components);
    audit::checkCopy(original, *made);
    // Inside an outer hold the builder wakes the copy with the rest.
    if (!life_.held()) life_.wake(*made);
    return *made;
}

void ObjectTree::markSurvivor(GameObject& object) {
    // Survival covers the whole tree, so the marking starts from the topmost parent, whichever
    // object was given.
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->survivesLoad_ = true;
        for (GameObject* c : o->children_)
            stack.push_back(c);
    }
}

// --- finding ----------------------------------------------------------------------------

GameObject* ObjectTree::findWithTag(std::string_view tag) const {
    for (GameObject* o : order_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) return o;
    return nullptr;
}

GameObject* ObjectTree::find(std::string_view name) const {
    for (GameObject* o : order_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o;
    return nullptr;
}

// --- removal ----------------------------------------------------------------------------

void ObjectTree::requestRemoval(GameObject& object) {
    if (!object.destroyed_) toDestroy_.push_back(&object);
}

void ObjectTree::applyRemovals() {
    // A callback may get here again; it returns at once, and the outer loop picks up what was
    // queued.
    if (removing_ || toDestroy_.empty()) return;
    removing_ = true;
    while (!toDestroy_.empty()) {
        // Taken out first, because callbacks may queue more removals while this list is walked.
        auto doomed = std::move(toDestroy_);
        toDestroy_.clear();
        toDestroy_.reserve(64);
        for (GameObject* o : doomed) {
            // Queued twice, or already removed along with a parent.
            if (o->destroyed_) continue;
            life_.remove(*o);
            // A destroyed parent is freed in the same sweep, so its list can be left alone.
            if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
        }
    }
    removing_ = false;
    sweep();
}

std::vector<GameObject*> ObjectTree::unloading(bool survivorsToo) const {
    std::vector<GameObject*> doomed;
    for (const auto& o : owned_)
        if (survivorsToo || !o->survivesLoad_) doomed.push_back(o.get());
    return doomed;
}

void ObjectTree::release(const std::vector<GameObject*>& doomed) {
    for (GameObject* o : doomed) {
        o->destroyed_ = true;
        // A surviving parent must not keep a pointer to a freed child.
        if (o->parent_ && o->parent_->survivesLoad_) std::erase(o->parent_->children_, o);
    }
    audit::checkUnload(owned_, doomed);
}

void ObjectTree::sweep() {
    if (removing_) return;
    // The holders of plain pointers let go before owned_ frees the objects.
    scheduler_.dropDestroyed();
    life_.dropDestroyed();
    std::erase_if(order_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(toDestroy_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(owned_, [](const auto& o) { return o->destroyed_; });
}

void ObjectTree::clear() {
    order_.clear();
    toDestroy_.clear();
    owned_.clear();
}

}  // namespace varno
