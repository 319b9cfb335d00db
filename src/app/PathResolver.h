#pragma once
// Paths of the automation console: `ClassName`, `#tag`, `$name` or `@service.value`, then
// `.member` and `[index]` repeatedly.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection.h"

namespace varno {

class Engine;

struct PathStep {
    enum class Kind { Member, Index };
    Kind kind;
    std::string name;
    std::size_t index = 0;
};

struct ParsedPath {
    char rootKind = 0;  // 'C' class, '#' tag, '$' name, '@' service
    std::string root;
    std::vector<PathStep> steps;
};

// False + reason when the text is not a path.
bool parsePath(std::string_view text, ParsedPath& out, std::string& error);

// Resolves a path in the running game; Kind::Invalid + reason when it names nothing.
Node resolvePath(Engine& engine, std::string_view text, std::string& error);

// A member of a node, as `.name` finds it.
Node memberOf(Engine& engine, const Node& node, std::string_view name, std::string& error);

// The node's value as the console prints it.
std::string printNode(const Node& node);
Value valueOf(const Node& node);

}  // namespace varno
