/*
 * Records which state was played last, how often and when, along with named flags, without
 * animating anything itself. The game writes through play and setBool; the reflected properties
 * expose the same data by name.
 */
#include "platform/Animator.h"

#include "platform/Engine.h"

namespace varno {

void Animator::reflect(ClassBuilder<Animator>& c) {
    c.property("state", [](Animator& a) { return Node::leaf([&a] { return Value(a.state_); }); })
        .property("plays", [](Animator& a) { return Node::leaf([&a] { return Value(a.plays_); }); })
        .property("param", [](Animator& a) {
            Node params;
            params.kind = Node::Kind::Leaf;
            params.get = [] { return Value(std::string("(parameters)")); };
            // Resolves a flag by name on demand, so one that was not set yet can be read as false
            // or created by writing it.
            params.member = [&a](std::string_view name) {
                // Copied because the leaf's functions run later, when the viewed characters may be
                // gone.
                std::string key(name);
                return Node::leaf([&a, key] { return Value(a.getBool(key)); },
                                  [&a, key](std::string_view text, std::string& error) {
                                      bool v;
                                      if (!parseBool(text, v)) {
                                          error = "'" + std::string(text) + "' is not true or false";
                                          return false;
                                      }
                                      a.setBool(key, v);
                                      return true;
                                  });
            };
            return params;
        });
}
VARNO_REGISTER(Animator)

void Animator::play(std::string_view state) {
    state_.assign(state.data(), state.size());
    // Lets a reader notice that the same state was played again.
    ++plays_;
    playedAt_ = engine().time().realtime;
}

void Animator::setBool(std::string_view name, bool value) {
    for (auto& [n, v] : params_)
        if (n == name) {
            v = value;
            return;
        }
    // The first set of a name adds it; later ones overwrite it above, so names stay unique.
    params_.emplace_back(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
    for (const auto& [n, v] : params_)
        if (n == name) return v;
    return false;
}

}  // namespace varno
