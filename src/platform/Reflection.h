#pragma once
// Field and operation access by name, registered per class. The console reads and writes fields
// through it, delayed calls and button bindings call operations through it, and copying a
// template uses it to point references inside the copied tree at the copies.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Assets.h"
#include "platform/ReflectionMacros.h"
#include "platform/Value.h"

namespace varno {

class GameObject;
class Component;

// A place in the running game that a path names.
struct Node {
    enum class Kind { Invalid, Leaf, Object, Component, List };
    Kind kind = Kind::Invalid;
    GameObject* object = nullptr;        // Object (may be null: an empty reference)
    Component* component = nullptr;      // Component (may be null)
    std::function<Value()> get;          // Leaf
    std::function<bool(std::string_view, std::string&)> set;  // Leaf; false + reason on error
    std::function<std::size_t()> count;  // List
    std::function<Node(std::size_t)> at; // List
    std::function<Node(std::string_view)> member;  // any kind: members found by name at run time

    static Node leaf(std::function<Value()> get,
                     std::function<bool(std::string_view, std::string&)> set = {});
    static Node ofObject(GameObject* object);
    static Node ofComponent(Component* component);
};

// Maps references inside a copied tree to their copies; anything else maps to itself.
struct Remapper {
    std::function<GameObject*(GameObject*)> object;
    std::function<Component*(Component*)> component;
};

struct FieldInfo {
    std::string name;
    bool isStatic = false;
    std::function<Node(Component*)> node;  // component is null for statics
    std::function<void(Component&, const Remapper&)> remap;  // empty when no references
};

struct OpInfo {
    std::string name;
    std::size_t arity = 0;
    // Runs the operation; false + reason when an argument cannot be read.
    std::function<bool(Component&, std::span<const std::string>, Value&, std::string&)> call;
};

// References a class holds outside its fields (a button's bindings), named for reports.
struct RemapHook {
    std::string name;
    std::function<void(Component&, const Remapper&)> remap;
};

struct ClassInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<RemapHook> remapHooks;
    std::function<void()> resetStatics;  // a fresh start of the game (a new engine)

    const FieldInfo* findField(std::string_view n) const;
    const OpInfo* findOp(std::string_view n) const;

    // Calls fn(name, remap) for every field and hook that holds references.
    template <class F>
    void forEachRemap(F&& fn) const {
        for (const FieldInfo& f : fields)
            if (f.remap) fn(f.name, f.remap);
        for (const RemapHook& h : remapHooks) fn(h.name, h.remap);
    }
    // Passes every reference the component holds through the map.
    void remapReferences(Component& c, const Remapper& map) const;
};

// Every class that registered itself, by name.
const ClassInfo* findClass(std::string_view name);
void registerClass(const ClassInfo& info);
void resetAllStatics();

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
constexpr bool isSequence = IsVector<T>::value || IsArray<T>::value;

template <class M>
constexpr bool hasReferences() {
    if constexpr (std::is_pointer_v<M>) return true;
    else if constexpr (isSequence<M>) return hasReferences<typename M::value_type>();
    else return false;
}

template <class M>
Node nodeOf(M& ref);

template <class M>
void remapRef(M& ref, const Remapper& map) {
    if constexpr (std::is_same_v<M, GameObject*>) {
        ref = map.object(ref);
    } else if constexpr (std::is_pointer_v<M>) {
        using Target = std::remove_pointer_t<M>;
        ref = static_cast<M>(static_cast<Target*>(map.component(ref)));
    } else if constexpr (isSequence<M>) {
        for (auto& item : ref) remapRef(item, map);
    }
}

template <class R, class... A, class F, std::size_t... I>
bool callWith(F& fn, std::span<const std::string> args, Value& result, std::string& error,
              std::index_sequence<I...>);

bool readArg(const std::string& text, int& out, std::string& error);
bool readArg(const std::string& text, float& out, std::string& error);
bool readArg(const std::string& text, bool& out, std::string& error);
bool readArg(const std::string& text, std::string& out, std::string& error);

template <class R>
Value toValue(const R& r) {
    if constexpr (std::is_same_v<R, int> || std::is_same_v<R, float> || std::is_same_v<R, bool> ||
                  std::is_same_v<R, std::string>)
        return Value(r);
    else if constexpr (std::is_enum_v<R>) return Value(static_cast<int>(r));
    else if constexpr (std::is_integral_v<R>) return Value(static_cast<int>(r));
    else return Value(std::string("?"));
}

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    using Class = T;

    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // Takes in the fields, operations and hooks a base class declares once for all its classes.
    template <class B>
        requires std::is_base_of_v<B, T>
    ClassBuilder& inherit() {
        const ClassInfo& base = B::baseClassInfo();
        info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
        info_.ops.insert(info_.ops.end(), base.ops.begin(), base.ops.end());
        info_.remapHooks.insert(info_.remapHooks.end(), base.remapHooks.begin(),
                                base.remapHooks.end());
        return *this;
    }

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    ClassBuilder& field(const char* name, M C::*member) {
        FieldInfo f;
        f.name = name;
        f.node = [member](Component* c) {
            return detail::nodeOf(static_cast<C&>(*static_cast<T*>(c)).*member);
        };
        if constexpr (detail::hasReferences<M>())
            f.remap = [member](Component& c, const Remapper& map) {
                detail::remapRef(static_cast<C&>(static_cast<T&>(c)).*member, map);
            };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class M>
    ClassBuilder& staticField(const char* name, M* address) {
        FieldInfo f;
        f.name = name;
        f.isStatic = true;
        f.node = [address](Component*) { return detail::nodeOf(*address); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A read-only or computed field.
    ClassBuilder& property(const char* name, std::function<Node(T&)> make) {
        FieldInfo f;
        f.name = name;
        f.node = [make](Component* c) { return make(*static_cast<T*>(c)); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class... A>
    ClassBuilder& op(const char* name, R (T::*fn)(A...)) {
        OpInfo o;
        o.name = name;
        o.arity = sizeof...(A);
        o.call = [fn](Component& c, std::span<const std::string> args, Value& result,
                      std::string& error) {
            // A plain lambda, not a std::function: a delayed call allocates nothing.
            auto bound = [&c, fn](std::decay_t<A>... a) { return (static_cast<T&>(c).*fn)(a...); };
            return detail::callWith<R, std::decay_t<A>...>(bound, args, result, error,
                                                           std::index_sequence_for<A...>{});
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    // References outside the reflected fields, so that copies and checks still see them.
    ClassBuilder& remapHook(const char* name, std::function<void(T&, const Remapper&)> fn) {
        info_.remapHooks.push_back(
            {name, [fn](Component& c, const Remapper& map) { fn(static_cast<T&>(c), map); }});
        return *this;
    }

    ClassBuilder& resetStatics(std::function<void()> fn) {
        info_.resetStatics = std::move(fn);
        return *this;
    }

private:
    ClassInfo& info_;
};

// A class's fields and operations, as its reflect() declares them.
template <class T>
ClassInfo buildClassInfo(const char* name) {
    ClassInfo info;
    info.name = name;
    ClassBuilder<T> builder(info);
    T::reflect(builder);
    return info;
}

namespace detail {

template <class R, class... A, class F, std::size_t... I>
bool callWith(F& fn, std::span<const std::string> args, Value& result, std::string& error,
              std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) {
        error = "expects " + std::to_string(sizeof...(A)) + " argument(s), got " +
                std::to_string(args.size());
        return false;
    }
    std::tuple<A...> values;
    if (!(readArg(args[I], std::get<I>(values), error) && ...)) return false;
    if constexpr (std::is_void_v<R>) {
        std::apply(fn, values);
        result = std::monostate{};
    } else {
        result = toValue(std::apply(fn, values));
    }
    return true;
}

Node leafInt(int& ref);
Node leafFloat(float& ref);
Node leafBool(bool& ref);
Node leafString(std::string& ref);
Node leafVec2(Vec2& ref);
Node leafVec3(Vec3& ref);
Node leafName(std::string& name);  // sprites and clips read as their names

template <class M>
Node nodeOf(M& ref) {
    if constexpr (std::is_same_v<M, int>) return leafInt(ref);
    else if constexpr (std::is_same_v<M, float>) return leafFloat(ref);
    else if constexpr (std::is_same_v<M, bool>) return leafBool(ref);
    else if constexpr (std::is_same_v<M, std::string>) return leafString(ref);
    else if constexpr (std::is_same_v<M, Vec2>) return leafVec2(ref);
    else if constexpr (std::is_same_v<M, Vec3>) return leafVec3(ref);
    else if constexpr (std::is_same_v<M, Sprite> || std::is_same_v<M, AudioClip>)
        return leafName(ref.name);
    else if constexpr (std::is_enum_v<M>)
        return Node::leaf([&ref] { return Value(static_cast<int>(ref)); });
    else if constexpr (std::is_same_v<M, GameObject*>) return Node::ofObject(ref);
    else if constexpr (std::is_pointer_v<M>) return Node::ofComponent(ref);
    else if constexpr (isSequence<M>) {
        Node n;
        n.kind = Node::Kind::List;
        n.count = [&ref] { return ref.size(); };
        n.at = [&ref](std::size_t i) { return nodeOf(ref[i]); };
        return n;
    } else {
        static_assert(sizeof(M) == 0, "this field type cannot be reflected");
    }
}

}  // namespace detail
}  // namespace varno
