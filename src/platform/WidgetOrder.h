#pragma once
// The order widgets are drawn in, without a window: objects active in the hierarchy, each parent
// before its children, roots and siblings in creation order. The last in this order is drawn on
// top, so keys and the pointer agree with the picture on what is topmost.
#include <initializer_list>
#include <vector>

namespace varno {

class Engine;
class GameObject;
class Button;
enum class ControlRole;

struct DrawnObject {
    GameObject* object = nullptr;
    // A picture over the whole canvas, not part of a control: like the pointer, keys reach
    // nothing drawn before it (a panel's cover, a loading screen).
    bool coversCanvas = false;
};

// Fills `out` (cleared first; its room is kept, so a repeated call allocates nothing), laid out
// on the canvas of the engine's screen.
void widgetDrawingOrder(Engine& engine, std::vector<DrawnObject>& out);

// Whether a control can be pressed now: interactable, active in the hierarchy and not removed.
bool usableControl(const Button* button);

// The topmost usable control with one of those roles in `order` that no covering picture hides,
// null when there is none.
Button* topmostControl(const std::vector<DrawnObject>& order,
                       std::initializer_list<ControlRole> roles);

// The usable controls no covering picture hides, in drawing order (the topmost last): what a
// keyboard focus may move over. `out` is cleared first and its room kept.
void reachableControls(const std::vector<DrawnObject>& order, std::vector<Button*>& out);

// Whether a control remembered during the scene load counted by `sceneLoads` is still there, so
// that letting it go later calls nothing on what a scene load or a removal took away.
bool controlStillThere(const Engine& engine, const Button* button, int sceneLoads);

}  // namespace varno
