#pragma once
// The analytics plugin on the Android Java side, reached through the engine's bridge. Each event
// goes to the plugin as three strings. On a platform without a Java side (desktop) events are
// dropped and no plugin is contacted.
//
// The plugin is set up once, before the first event: its class (the setting
// "analytics.pluginClass") hands out the plugin through its static method "instance", which is
// then given the current activity and the application id (the setting "analytics.applicationId")
// through "mInit". Failures on the Java side reach the caller as JavaError.
#include <string>

#include "platform/GameServices.h"

namespace varno {

class Engine;

class QuorellManager {
public:
    static void recordEvent(Engine& engine, const std::string& eventname,
                            const std::string& segmntkey, const std::string& segmentval);
    // The activity in front: the static field "currentActivity" of the engine's player class.
    static JavaRef GetActivity(JavaBridge& bridge);

    // Forgets the plugin; every new engine does it (a fresh start of the game).
    static void reset();

private:
    static void initialise(Engine& engine);

    static JavaRef _plugin;
    static bool initialised;
};

}  // namespace varno
