/*
 * Turns a text path such as #Player.children[2].name into a node that can be read and, for some
 * members, written. parsePath() splits the text into a root and steps, resolvePath() finds the
 * root in the scene, a class or the services, then walks the steps, each one starting from the
 * node the last one gave. A failed lookup returns an Invalid node and puts the reason in error,
 * and the walk stops there. Nodes refer to live objects rather than copying them, so they should
 * be resolved afresh instead of being kept while the scene changes.
 */
#include "app/PathResolver.h"

#include "app/ServiceValues.h"
#include "app/WidgetRect.h"
#include "platform/Engine.h"
#include "scenes/art/GameLook.h"

namespace varno {
namespace {

// Every other character belongs to the name, so object names with spaces work but names with a dot
// or an opening bracket cannot be written.
bool isNameChar(char c) {
    return c != '.' && c != '[';
}

// Declared ahead because componentMember() falls back to it for names the component itself lacks.
Node objectMember(Engine& engine, GameObject& o, std::string_view name, std::string& error);

// A vector of the object's transform, read and written through its accessors.
template <class Get, class Set>
Node vec3Leaf(Get get, Set set) {
    // The getter runs at each read, so the leaf follows the object. Text that does not parse is
    // refused before the setter runs, leaving the object unchanged.
    return Node::leaf([get] { return Value(get()); },
                      [set](std::string_view text, std::string& err) {
                          Vec3 v;
                          if (!parseVec3(text, v)) {
                              err = "'" + std::string(text) + "' is not a vector x,y,z";
                              return false;
                          }
                          set(v);
                          return true;
                      });
}

// The component's own fields come before the object's members, so a field called name or active
// hides the object's member of that name when the path goes through the component.
Node componentMember(Engine& engine, Component& c, std::string_view name, std::string& error) {
    if (name == "gameObject") return Node::ofObject(&c.gameObject());
    if (const FieldInfo* f = c.classInfo().findField(name)) return f->node(&c);
    return objectMember(engine, c.gameObject(), name, error);
}

// Built-in names are tried first, then a component by its class name, then a field of any
// component. The leaves capture the object by reference and must not outlive it.
Node objectMember(Engine& engine, GameObject& o, std::string_view name, std::string& error) {
    // Reads and writes the object's own flag. activeInHierarchy below has no setter, because it
    // also depends on the parents.
    if (name == "active")
        return Node::leaf([&o] { return Value(o.activeSelf()); },
                          [&o](std::string_view text, std::string& err) {
                              bool v;
                              if (!parseBool(text, v)) {
                                  err = "'" + std::string(text) + "' is not true or false";
                                  return false;
                              }
                              o.setActive(v);
                              return true;
                          });
    if (name == "activeInHierarchy")
        return Node::leaf([&o] { return Value(o.activeInHierarchy()); });
    if (name == "name") return detail::leafString(o.name);
    if (name == "tag") return detail::leafString(o.tag);
    if (name == "position")
        return vec3Leaf([&o] { return o.position(); }, [&o](const Vec3& v) { o.setPosition(v); });
    if (name == "localPosition")
        return vec3Leaf([&o] { return o.localPosition(); },
                        [&o](const Vec3& v) { o.setLocalPosition(v); });
    if (name == "localScale")
        return vec3Leaf([&o] { return o.localScale(); },
                        [&o](const Vec3& v) { o.setLocalScale(v); });
    if (name == "eulerAngles") return Node::leaf([&o] { return Value(o.eulerAngles()); });
    if (name == "childCount")
        return Node::leaf([&o] { return Value(static_cast<int>(o.childCount())); });
    if (name == "child" || name == "children") {
        Node n;
        n.kind = Node::Kind::List;
        n.count = [&o] { return o.childCount(); };
        // No range check here: callers must compare the index with count() first, as resolvePath()
        // and valueOf() do.
        n.at = [&o](std::size_t i) { return Node::ofObject(o.child(i)); };
        return n;
    }
    if (name == "gameObject") return Node::ofObject(&o);
    // Only for objects with a widget; for others the name goes on to the component lookups below.
    // The rectangle is worked out anew at each read, so it follows layout and screen size.
    if (name == "rect" && o.getComponent<Widget>())
        return Node::leaf([&engine, &o] {
            const Screen& s = engine.screen();
            static const ui::GameLook look;
            std::optional<PixelRect> r = drawnRect(engine, o, look, s.width, s.height);
            // Converts pixels to points: at 2 pixels per point, x = 200 becomes 100. The test
            // avoids a division by zero, and a widget with no drawn rectangle passes through as
            // empty.
            if (r && s.pixelsPerPoint > 0.0f)
                *r = {r->x / s.pixelsPerPoint, r->y / s.pixelsPerPoint, r->w / s.pixelsPerPoint,
                      r->h / s.pixelsPerPoint};
            return Value(formatPixelRect(r));
        });
    if (Component* c = o.componentByClass(name)) return Node::ofComponent(c);
    // The first component with such a field wins; to reach the same field on a later one, name its
    // class in the path.
    for (const auto& c : o.components())
        if (const FieldInfo* f = c->classInfo().findField(name)) return f->node(c.get());
    error = "'" + o.name + "' has no member '" + std::string(name) + "'";
    return {};
}

// x, y, z; a size ("w,h") also answers to w and h.
Node vectorMember(const Value& v, std::string_view name, std::string& error) {
    // -1 marks a name that is no axis, which both tests below turn away.
    const int axis = name == "x" ? 0 : name == "y" ? 1 : name == "z" ? 2 : -1;
    if (auto* v3 = std::get_if<Vec3>(&v); v3 && axis >= 0) {
        const float f = (*v3)[axis];
        // The number is copied out of the vector and has no setter: a single axis can be read, but
        // a write must give the whole vector.
        return Node::leaf([f] { return Value(f); });
    }
    const int sizeAxis = name == "w" ? 0 : name == "h" ? 1 : axis;
    // The bound of 2 rejects z, which is a valid axis name but lies outside a two-part value.
    if (auto* v2 = std::get_if<Vec2>(&v); v2 && sizeAxis >= 0 && sizeAxis < 2) {
        const float f = (*v2)[sizeAxis];
        return Node::leaf([f] { return Value(f); });
    }
    error = "a value has no member '" + std::string(name) + "'";
    return {};
}

Node classRoot(Engine& engine, const std::string& className, std::string& error) {
    // With several instances, the first live one in the engine's object order is taken. Destroyed
    // objects can still be in the list and are passed over.
    for (GameObject* o : engine.objects())
        if (!o->destroyed())
            if (Component* c = o->componentByClass(className)) return Node::ofComponent(c);
    if (findClass(className)) {
        // No instance: only the class's statics are reachable.
        Node n;
        n.kind = Node::Kind::Component;
        n.component = nullptr;
        return n;
    }
    error = "no behaviour of class '" + className + "' in the scene";
    return {};
}

// Tags and names need not be unique; the first live match is used. The @ roots never get here, as
// resolvePath() hands them to serviceValue().
Node rootNode(Engine& engine, const ParsedPath& p, std::string& error) {
    switch (p.rootKind) {
        case '#':
            for (GameObject* o : engine.objects())
                if (!o->destroyed() && o->tag == p.root) return Node::ofObject(o);
            error = "no object with tag '" + p.root + "'";
            return {};
        case '$':
            for (GameObject* o : engine.objects())
                if (!o->destroyed() && o->name == p.root) return Node::ofObject(o);
            error = "no object named '" + p.root + "'";
            return {};
        default:
            return classRoot(engine, p.root, error);
    }
}

}  // namespace

// Checks only the form, not whether anything exists. $Car.children[2].name gives kind $, root Car
// and the steps member children, index 2, member name.
bool parsePath(std::string_view text, ParsedPath& out, std::string& error) {
    out = ParsedPath{};
    if (text.empty()) {
        error = "empty path";
        return false;
    }
    std::size_t i = 0;
    if (text[0] == '#' || text[0] == '$' || text[0] == '@') {
        out.rootKind = text[0];
        i = 1;
    } else {
        // A path without a prefix starts with a class name, marked C.
        out.rootKind = 'C';
    }
    const std::size_t start = i;
    while (i < text.size() && isNameChar(text[i]))
        ++i;
    out.root = std::string(text.substr(start, i - start));
    if (out.root.empty()) {
        error = "path '" + std::string(text) + "' has no name at its start";
        return false;
    }
    while (i < text.size()) {
        if (text[i] == '.') {
            const std::size_t s = ++i;
            while (i < text.size() && isNameChar(text[i]))
                ++i;
            if (i == s) {
                error = "path '" + std::string(text) + "' has an empty member";
                return false;
            }
            out.steps.push_back({PathStep::Kind::Member, std::string(text.substr(s, i - s)), 0});
        } else {
            const std::size_t close = text.find(']', i);
            // A missing bracket is tested first, so the substring is taken only with a valid end.
            // Starting at -1 and refusing negatives keeps the cast to size_t below from producing
            // a huge index.
            int index = -1;
            if (close == std::string_view::npos ||
                !parseInt(text.substr(i + 1, close - i - 1), index) || index < 0) {
                error = "path '" + std::string(text) + "' has a bad index";
                return false;
            }
            out.steps.push_back({PathStep::Kind::Index, {}, static_cast<std::size_t>(index)});
            i = close + 1;
        }
    }
    return true;
}

Node memberOf(Engine& engine, const Node& node, std::string_view name, std::string& error) {
    // A node that brings its own lookup, whatever its kind, is asked before the general rules.
    if (node.member) return node.member(name);
    switch (node.kind) {
        case Node::Kind::Object:
            if (!node.object) break;
            return objectMember(engine, *node.object, name, error);
        case Node::Kind::Component:
            if (!node.component) break;
            return componentMember(engine, *node.component, name, error);
        case Node::Kind::List:
            // The count is taken now and kept in the leaf, unlike object members, which are read
            // at each access.
            if (name == "count" || name == "Count" || name == "Length")
                return Node::leaf([n = node.count()] { return Value(static_cast<int>(n)); });
            error = "a list has no member '" + std::string(name) + "'";
            return {};
        case Node::Kind::Leaf:
            return vectorMember(node.get(), name, error);
        case Node::Kind::Invalid:
            break;
    }
    error = "cannot read '" + std::string(name) + "' of an empty reference";
    return {};
}

Node resolvePath(Engine& engine, std::string_view text, std::string& error) {
    ParsedPath p;
    if (!parsePath(text, p, error)) return {};
    Node node;
    // The first step still to be walked; it moves to 1 when a static field has used up the opening
    // member.
    std::size_t first = 0;
    if (p.rootKind == '@') {
        node = serviceValue(engine, p, first, error);
    } else if (p.rootKind == 'C' && !p.steps.empty() && p.steps[0].kind == PathStep::Kind::Member) {
        // ClassName.staticField reaches statics with or without an instance.
        node = rootNode(engine, p, error);
        if (node.kind == Node::Kind::Invalid) return {};
        const ClassInfo* info = findClass(p.root);
        const FieldInfo* f = info ? info->findField(p.steps[0].name) : nullptr;
        if (f && f->isStatic) {
            // A static belongs to no instance, so its node is made from a null pointer, even when
            // rootNode() found an instance.
            node = f->node(nullptr);
            first = 1;
        } else if (!node.component) {
            error = "no behaviour of class '" + p.root + "' in the scene";
            return {};
        }
    } else {
        node = rootNode(engine, p, error);
    }
    if (node.kind == Node::Kind::Invalid) return {};
    // Catches a bare class name, or one followed by an index, when the class has no instance. A
    // static field that is itself a null reference has first at 1, so it passes and reads as
    // empty.
    if (p.rootKind == 'C' && node.kind == Node::Kind::Component && !node.component && first == 0) {
        error = "no behaviour of class '" + p.root + "' in the scene";
        return {};
    }
    for (std::size_t i = first; i < p.steps.size(); ++i) {
        const PathStep& s = p.steps[i];
        if (s.kind == PathStep::Kind::Member) {
            node = memberOf(engine, node, s.name, error);
        } else {
            if (node.kind != Node::Kind::List) {
                error = "'" + std::string(text) + "': only a list takes an index";
                return {};
            }
            const std::size_t n = node.count();
            // Valid indexes run from 0 to count - 1, so a list of 3 refuses [3] and an empty list
            // refuses every index.
            if (s.index >= n) {
                error = "'" + std::string(text) + "': index " + std::to_string(s.index) +
                        " is out of range (count " + std::to_string(n) + ")";
                return {};
            }
            node = node.at(s.index);
        }
        // The step that failed has already written its reason to error.
        if (node.kind == Node::Kind::Invalid) return {};
    }
    return node;
}

// Objects and components read as the object's name, null references as the empty value. A list
// becomes its items joined by commas, so children A and B give A,B; lists inside lists are
// flattened without brackets, and an empty list gives an empty string.
Value valueOf(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Leaf:
            return node.get();
        case Node::Kind::Object:
            return node.object ? Value(node.object->name) : Value(std::monostate{});
        case Node::Kind::Component:
            return node.component ? Value(node.component->gameObject().name)
                                  : Value(std::monostate{});
        case Node::Kind::List: {
            std::string joined;
            for (std::size_t i = 0, n = node.count(); i < n; ++i) {
                if (i) joined += ',';
                joined += formatValue(valueOf(node.at(i)));
            }
            return Value(joined);
        }
        case Node::Kind::Invalid:
            break;
    }
    return Value(std::monostate{});
}

std::string printNode(const Node& node) {
    return formatValue(valueOf(node));
}

}  // namespace varno
