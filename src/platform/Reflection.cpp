/*
 * Keeps the table of registered classes and turns text into typed values for the templates in the
 * header. A lookup goes from findClass to findField or findOp; a field's node then gives a leaf
 * that reads and writes the member in place, or the object or component it points at. The readArg
 * overloads fill an operation's arguments before callWith runs it. Leaves refer to the member
 * itself, so a Node must not outlive what it was made from.
 */
#include "platform/Reflection.h"

#include <map>

namespace varno {

Node Node::leaf(std::function<Value()> get,
                std::function<bool(std::string_view, std::string&)> set) {
    Node n;
    n.kind = Kind::Leaf;
    n.get = std::move(get);
    n.set = std::move(set);
    return n;
}

Node Node::ofObject(GameObject* object) {
    Node n;
    n.kind = Kind::Object;
    n.object = object;
    return n;
}

Node Node::ofComponent(Component* component) {
    Node n;
    n.kind = Kind::Component;
    n.component = component;
    return n;
}

const FieldInfo* ClassInfo::findField(std::string_view n) const {
    // The first match wins: if a class calls inherit() before adding a field of the same name, the
    // base's entry is found.
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::findOp(std::string_view n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

void ClassInfo::remapReferences(Component& c, const Remapper& map) const {
    forEachRemap([&](const std::string&, const auto& remap) { remap(c, map); });
}

namespace {
std::map<std::string, const ClassInfo*, std::less<>>& registry() {
    // Built on first use, so classes can register during static initialisation in whatever order
    // that runs. std::less<> lets find take a string_view without making a string.
    static std::map<std::string, const ClassInfo*, std::less<>> classes;
    return classes;
}
}  // namespace

const ClassInfo* findClass(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

// Keeps only the address, so info must stay alive as long as it can be looked up. A second class
// under the same name replaces the first.
void registerClass(const ClassInfo& info) { registry()[info.name] = &info; }

void resetAllStatics() {
    // Runs in order of class name, not of registration.
    for (auto& [name, info] : registry())
        if (info->resetStatics) info->resetStatics();
}

namespace detail {

// callWith stops at the first argument that fails, so the error speaks of that one alone.
bool readArg(const std::string& text, int& out, std::string& error) {
    if (parseInt(text, out)) return true;
    error = "'" + text + "' is not an int";
    return false;
}

bool readArg(const std::string& text, float& out, std::string& error) {
    if (parseFloat(text, out)) return true;
    error = "'" + text + "' is not a number";
    return false;
}

bool readArg(const std::string& text, bool& out, std::string& error) {
    if (parseBool(text, out)) return true;
    error = "'" + text + "' is not true or false";
    return false;
}

bool readArg(const std::string& text, std::string& out, std::string&) {
    out = text;
    return true;
}

namespace {
// The leaf keeps what as a bare pointer, so it must be a literal or live as long as the leaf.
template <class T, class Parse>
Node typedLeaf(T& ref, Parse parse, const char* what) {
    return Node::leaf([&ref] { return Value(ref); },
                      [&ref, parse, what](std::string_view text, std::string& error) {
                          // Parsed into a temporary, so text that fails partway leaves the field
                          // as it was.
                          T v{};
                          if (!parse(text, v)) {
                              error = "'" + std::string(text) + "' is not " + what;
                              return false;
                          }
                          ref = v;
                          return true;
                      });
}
}  // namespace

Node leafInt(int& ref) { return typedLeaf(ref, parseInt, "an int"); }
Node leafFloat(float& ref) { return typedLeaf(ref, parseFloat, "a number"); }
Node leafBool(bool& ref) { return typedLeaf(ref, parseBool, "true or false"); }
Node leafVec2(Vec2& ref) { return typedLeaf(ref, parseVec2, "a vector w,h"); }
Node leafVec3(Vec3& ref) { return typedLeaf(ref, parseVec3, "a vector x,y,z"); }

Node leafString(std::string& ref) {
    return Node::leaf([&ref] { return Value(ref); },
                      [&ref](std::string_view text, std::string&) {
                          ref = std::string(text);
                          return true;
                      });
}

Node leafName(std::string& name) { return leafString(name); }

}  // namespace detail
}  // namespace varno
