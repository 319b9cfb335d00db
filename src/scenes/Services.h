#pragma once
// The objects of the services that survive scene loads, created at the start of both scenes.

namespace varno {

class Engine;
class GameObject;

// Creates the ads manager's object and the game-services object (which carries the audio source
// whose volume each scene sets), with their identifiers from the settings. Returns the
// game-services object. When the objects of an earlier scene survive, the new ones are copies
// that remove themselves.
GameObject& buildServices(Engine& engine);

}  // namespace varno
