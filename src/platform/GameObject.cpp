#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Engine.h"

namespace varno {
namespace {

// The identity turns a vector by adding zeros to it, which leave every component as it was but
// a -0 (which may come out +0) and one not finite (which comes out NaN): for any other vector
// the product is skipped.
bool identityKeeps(const Vec3& v) {
    for (int i = 0; i < 3; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &v[i], sizeof bits);
        if (bits == 0x80000000u || (bits & 0x7f800000u) == 0x7f800000u) return false;
    }
    return true;
}

const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

GameObject::GameObject(Engine& engine, std::string n) : engine_(&engine), name(std::move(n)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (isTemplate_) return;
    engine_->activationChanged(*this);
}

void GameObject::refreshHierarchy(bool parentActive) {
    activeInHierarchy_ = !isTemplate_ && parentActive && activeSelf_;
    for (GameObject* c : children_) c->refreshHierarchy(activeInHierarchy_);
}

template <class F>
void GameObject::forEachInTree(F&& f) {
    f(*this);
    for (GameObject* c : children_) c->forEachInTree(f);
}

void GameObject::setParent(GameObject* p, bool worldPositionStays) {
    if (p == parent_ || p == this) return;
    for (GameObject* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a cycle
    const glm::mat4 world = localToWorld();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    if (p) p->children_.push_back(this);
    moved(Stale::All);
    // An object belongs to its parent's scene: it goes with the scene or survives with its parent.
    if (p) {
        const bool survives = p->survivesLoad_;
        forEachInTree([survives](GameObject& o) { o.survivesLoad_ = survives; });
    }
    if (worldPositionStays) {
        const glm::mat4 local = p ? glm::inverse(p->localToWorld()) * world : world;
        setLocalPosition(Vec3(local[3]));
        Vec3 scale(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])),
                   glm::length(Vec3(local[2])));
        setLocalScale(scale);
        const glm::mat3 rot{Vec3(local[0]) / scale.x, Vec3(local[1]) / scale.y,
                            Vec3(local[2]) / scale.z};
        setLocalRotation(glm::normalize(glm::quat_cast(rot)));
    }
    if (!isTemplate_) engine_->activationChanged(*this);
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

namespace {

constexpr std::uint8_t kUnknownSigns = 0x10;

// The sign bits of a column, or a value no column matches when one of it is not finite (its
// product with zero is then not a zero). Neither is the mark of signs still to be worked out.
std::uint8_t signsOf(const Vec4& v) {
    std::uint8_t signs = 0;
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(v[i])) return kUnknownSigns;
        signs = static_cast<std::uint8_t>(signs | (std::signbit(v[i]) ? 1u << i : 0u));
    }
    return signs;
}

// The last column of parent * local, term by term as the whole product makes it.
Vec4 placedUnder(const glm::mat4& parent, const Vec3& p) {
    return parent[0] * p.x + parent[1] * p.y + parent[2] * p.z + parent[3] * 1.0f;
}

}  // namespace

std::uint8_t GameObject::placeSigns() const {
    if (placeSigns_ == kSignsToWorkOut) placeSigns_ = signsOf(world_[3]);
    return placeSigns_;
}

void GameObject::refresh() const {
    // A root only moved, the most common case by far, takes its place as its last column.
    if (!parent_ && stale_ == Stale::Place && parentTurns_ == 0 && parentSigns_ == 0)
        world_[3] = Vec4(localPosition_, 1.0f);
    else
        recompute();
    stale_ = Stale::None;
    placeSigns_ = kSignsToWorkOut;
}

void GameObject::recompute() const {
    const glm::mat4* up = parent_ ? &parent_->localToWorld() : nullptr;
    const std::uint8_t signs = up ? parent_->placeSigns() : 0;
    const std::uint64_t upTurns = parent_ ? parent_->turns_ : 0;
    if (stale_ == Stale::Place && upTurns == parentTurns_ && signs == parentSigns_ &&
        signs != kUnknownSigns) {
        world_[3] = up ? placedUnder(*up, localPosition_) : Vec4(localPosition_, 1.0f);
    } else {
        // Rotation and scale straight into the columns: the same matrix as translate * rotate *
        // scale without its two products.
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        glm::mat4 m(1.0f);
        m[0] = Vec4(r[0] * localScale_.x, 0.0f);
        m[1] = Vec4(r[1] * localScale_.y, 0.0f);
        m[2] = Vec4(r[2] * localScale_.z, 0.0f);
        m[3] = Vec4(localPosition_, 1.0f);
        world_ = up ? *up * m : m;
        ++turns_;
        parentTurns_ = upTurns;
        parentSigns_ = signs;
    }
}

// A write of the very same bits changes no matrix and no box: nothing goes stale.
void GameObject::setLocalPosition(const Vec3& p) {
    if (sameBits(localPosition_, p)) return;
    localPosition_ = p;
    moved(Stale::Place);
}

void GameObject::setLocalRotation(const Quat& q) {
    if (sameBits(localRotation_, q)) return;
    localRotation_ = q;
    moved(Stale::All);
}

void GameObject::setLocalScale(const Vec3& s) {
    if (sameBits(localScale_, s)) return;
    localScale_ = s;
    moved(Stale::All);
}

void GameObject::goStale(Stale how) {
    const bool told = stale_ != Stale::None;
    stale_ = how;
    if (!told)
        for (BoxCollider* c : colliders_)
            engine_->physics().moved(*c);
    for (GameObject* c : children_)
        c->moved(how);
}

Vec3 GameObject::positionUnderParent() const {
    return Vec3(parent_->localToWorld() * Vec4(localPosition_, 1.0f));
}

Quat GameObject::rotationUnderParent() const {
    return parent_->rotation() * localRotation_;
}

void GameObject::setPositionUnderParent(const Vec3& world) {
    setLocalPosition(Vec3(glm::inverse(parent_->localToWorld()) * Vec4(world, 1.0f)));
}

void GameObject::setRotation(const Quat& world) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 GameObject::eulerAngles() const { return varno::eulerAngles(rotation()); }
void GameObject::setEulerAngles(const Vec3& degrees) { setRotation(eulerRotation(degrees)); }
Vec3 GameObject::localEulerAngles() const {
    return varno::eulerAngles(localRotation_);
}
void GameObject::setLocalEulerAngles(const Vec3& degrees) {
    setLocalRotation(eulerRotation(degrees));
}

Vec3 GameObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// A root's rotation is its local one, read where it is.
void GameObject::translate(const Vec3& delta, Space space) {
    Vec3 d = delta;
    if (space == Space::Self) {
        const Quat& r = parent_ ? rotation() : localRotation_;
        if (!sameBits(r, kIdentity) || !identityKeeps(delta)) d = r * delta;
    }
    setPosition(position() + d);
}

void GameObject::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = eulerRotation(eulerDegrees);
    if (space == Space::Self)
        rotate(q);
    else setRotation(q * rotation());
}

void GameObject::rotate(const Quat& turn) {
    setLocalRotation(localRotation_ * turn);
}

void GameObject::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    setRotation(lookRotation(dir, worldUp));
}

Component* GameObject::componentByClass(std::string_view className) const {
    for (const auto& c : components_)
        if (c->classInfo().name == className) return c.get();
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->attached(*this, ref);
}

}  // namespace varno
