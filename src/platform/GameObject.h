#pragma once
// A scene object: name, tag (both at the end of the class), a place in the hierarchy, a transform
// and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {

class Engine;

enum class Space { Self, World };

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return *engine_; }

    // Own flag, and the flag of the object with all its parents.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    std::size_t childCount() const { return children_.size(); }
    // Room for children made ahead, so that attaching them later allocates nothing; copies of
    // this object get the same room.
    void reserveChildren(std::size_t n) { children_.reserve(n); }
    // Keeps the local transform unless worldPositionStays.
    void setParent(GameObject* parent, bool worldPositionStays = false);
    GameObject* findChild(std::string_view childName) const;  // direct children, by name

    // Local transform. Every write goes through a setter, so that the world matrices of this
    // tree and the physics' view of its colliders are brought up to date only when they moved.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);

    // World transform. A root's is its local one, read and written without a walk up the tree.
    Vec3 position() const { return parent_ ? positionUnderParent() : localPosition_; }
    void setPosition(const Vec3& world) {
        if (parent_)
            setPositionUnderParent(world);
        else
            setLocalPosition(world);
    }
    Quat rotation() const { return parent_ ? rotationUnderParent() : localRotation_; }
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    const glm::mat4& localToWorld() const {
        if (stale_ != Stale::None) refresh();
        return world_;
    }
    Vec3 lossyScale() const;
    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const Quat& turn);  // in its own space, by a rotation made once for many objects
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    // Components, in the order they were added.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // The first component of class T. A component is of a final class exactly when its own class
    // is that one: told by its class alone, without a failing cast over every other component.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                if (!c) continue;
                const Component& component = *c;
                if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    Component* componentByClass(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool survivesLoad() const { return survivesLoad_; }
    bool isTemplate() const { return isTemplate_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class BoxCollider;
    friend class LifeCycle;
    friend class ObjectTree;
    friend class Physics;
    // How much of the world matrix is out of date: none of it, only its last column (the object
    // or a parent was only moved), or all of it (turned, scaled or given another parent).
    enum class Stale : std::uint8_t { None, Place, All };
    void attach(std::unique_ptr<Component> component);
    // A transform on the way from here to the root changed: the world matrices below go stale.
    // Most calls find the object as stale already and stop at the check, made where they are.
    void moved(Stale how) {
        if (stale_ < how) goStale(how);
    }
    void goStale(Stale how);
    void refresh() const;    // a stale world matrix
    void recompute() const;  // a stale world matrix, but for a moved root's
    Vec3 positionUnderParent() const;
    Quat rotationUnderParent() const;  // out of line: a walk up the tree inlined everywhere is big
    std::uint8_t placeSigns() const;
    void setPositionUnderParent(const Vec3& world);
    void refreshHierarchy(bool parentActive);
    template <class F>
    void forEachInTree(F&& f);

    // What the frame's steps read of most objects comes first, close together: a crowd of pooled
    // copies is walked through the cache. The flags and the rotation, all that a turning wheel
    // reads, lead, so that they seldom straddle two cache lines; the rest of the transform and
    // the engine (told when the object moves) follow, then its lists and its world matrix.
    //
    // Every object below is at least as stale, and every collider in the tree has been told of
    // it since its box was last computed.
    mutable Stale stale_ = Stale::All;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoad_ = false;
    bool isTemplate_ = false;
    bool destroyed_ = false;
    // The signs of the parent's last column that the first three columns were last computed
    // with (the parent's place enters them only as products with zero).
    mutable std::uint8_t parentSigns_ = 0;
    // The signs of its own last column, worked out once for all its children when first asked.
    static constexpr std::uint8_t kSignsToWorkOut = 0x20;
    mutable std::uint8_t placeSigns_ = kSignsToWorkOut;
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    GameObject* parent_ = nullptr;
    Vec3 localPosition_{0.0f};
    Vec3 localScale_{1.0f};
    Engine* engine_;
    // How many times the first three columns were computed, and the parent's count they were
    // last computed with.
    mutable std::uint64_t turns_ = 0;
    mutable std::uint64_t parentTurns_ = 0;
    std::vector<GameObject*> children_;
    std::vector<BoxCollider*> colliders_;  // the registered ones, told when the object moves
    mutable glm::mat4 world_{1.0f};
    std::vector<std::unique_ptr<Component>> components_;

public:
    // After the transform and the flags, which the frame reads far more often.
    std::string tag;
    std::string name;
};

inline Engine& Component::engine() const {
    return gameObject_->engine();
}

inline bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject().activeInHierarchy();
}

}  // namespace varno
