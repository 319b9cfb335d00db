#pragma once
// The menu's missions screen: the object named "MIssionManager" with its `MissionScript`, the
// mission panel (text, fifth-mission marker, level, XP bar), the level panel with its gift and
// level list; and the level-up popup, built over the rest of the menu.
namespace varno {

class Engine;
class GameObject;

// Builds the screen into the menu scene and returns the "MIssionManager" object.
GameObject& buildMissionsScreen(Engine& engine);
// The level-up popup of the screen returned above, with its shade and its words.
void buildLevelUpPopup(Engine& engine, GameObject& missionsScreen);

}  // namespace varno
