/*
 * Sends analytics events to a Java plugin that is set up on the first event. recordEvent() runs
 * the set-up if the shared flag is still false, then calls the plugin through the reference the
 * set-up stored. Class references found on the way are released on success and on failure alike,
 * and exceptions go on to the caller.
 */
#include "services/QuorellManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflection.h"

namespace varno {

JavaRef QuorellManager::_plugin;
bool QuorellManager::initialised = false;

namespace {

// Gives an empty reference when the value holds some other type, instead of throwing as std::get
// would.
JavaRef refOf(const JavaValue& value) {
    const JavaRef* ref = std::get_if<JavaRef>(&value);
    return ref ? *ref : JavaRef{};
}

// Registered for its reset only: a new engine is a fresh start of the game, whose first event
// sets the plugin up again.
const ClassInfo& quorellInfo() {
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = "QuorellManager";
        i.resetStatics = &QuorellManager::reset;
        return i;
    }();
    return info;
}
// Initialising this constant is what runs the registration; the comma expression only supplies a
// value for it.
const bool registered = (registerClass(quorellInfo()), true);

}  // namespace

void QuorellManager::reset() {
    _plugin = {};
    initialised = false;
}

void QuorellManager::initialise(Engine& engine) {
    // Set before the availability test, so without a Java side the set-up is entered once and not
    // for every event.
    initialised = true;
    JavaBridge& bridge = engine.bridge();
    if (!bridge.available()) return;
    log::write("PelumoAndroid: Constructor Called");
    const JavaRef pluginClass = bridge.findClass(engine.setting("analytics.pluginClass"));
    try {
        _plugin = refOf(bridge.callStatic(pluginClass, "instance", {}));
        bridge.call(_plugin, "mInit",
                    {GetActivity(bridge), engine.setting("analytics.applicationId")});
    } catch (...) {
        // Released here as well, since the rethrow skips the release after the block.
        bridge.release(pluginClass);
        throw;
    }
    bridge.release(pluginClass);
}

void QuorellManager::recordEvent(Engine& engine, const std::string& eventname,
                                 const std::string& segmntkey, const std::string& segmentval) {
    if (!initialised) initialise(engine);
    JavaBridge& bridge = engine.bridge();
    if (!bridge.available()) return;
    log::write("PelumoAndroid: recordEvent Called");
    bridge.call(_plugin, "recordEvent", {eventname, segmntkey, segmentval});
}

JavaRef QuorellManager::GetActivity(JavaBridge& bridge) {
    const JavaRef player = bridge.findClass(JavaBridge::kPlayerClass);
    try {
        // Only the class reference is released below; the activity is handed to the caller.
        const JavaRef activity = refOf(bridge.getStatic(player, "currentActivity"));
        bridge.release(player);
        return activity;
    } catch (...) {
        bridge.release(player);
        throw;
    }
}

}  // namespace varno
