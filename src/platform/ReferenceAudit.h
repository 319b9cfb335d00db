#pragma once
// Checks that reflected references (component and object pointers, in lists too, and a class's
// remap hooks such as a button's bindings) point nowhere they must not: from an object that
// survives a scene unload into one the unload frees, or from a copy back into the tree it was
// copied from (a reference the copy forgot to remap). Each fault is logged as one line naming
// the class and field. Debug builds run both checks at every unload and copy; tests switch them
// on in any build.
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace varno {

class GameObject;

namespace audit {

bool enabled();
// Returns the previous setting.
bool setEnabled(bool on);

struct StrayReference {
    std::string className;
    std::string field;
    std::string holder;  // the object whose component holds the reference
    std::string target;  // the object it points at (or whose component it points at)
};

// The references held by components of `holders` that point at one of `targets` or at one of
// their components. Only addresses are compared: a stray pointer is never followed.
std::vector<StrayReference> findInto(std::span<const GameObject* const> holders,
                                     std::span<const GameObject* const> targets);

// Every object of the tree under root, root first.
std::vector<const GameObject*> treeOf(const GameObject& root);

// When enabled: logs each reference of an object in `owned` that is not doomed into a doomed one.
void checkUnload(std::span<const std::unique_ptr<GameObject>> owned,
                 std::span<GameObject* const> doomed);
// When enabled: logs each reference of the copy's tree into the original's tree.
void checkCopy(const GameObject& original, const GameObject& copy);

}  // namespace audit
}  // namespace varno
