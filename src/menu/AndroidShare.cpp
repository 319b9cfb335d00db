/*
 * Builds a send intent call by call over the Java bridge, then starts it on the activity that the
 * player class holds. Class handles sit in scope objects, so a JavaError from a later call still
 * releases them on its way to the caller.
 */
#include "menu/AndroidShare.h"

#include <vector>

namespace varno::menu {
namespace {

// A class opened on the Java side, released when it goes out of scope.
class OpenedClass {
public:
    OpenedClass(JavaBridge& java, const std::string& name)
        : java_(java), ref_(java.findClass(name)) {}
    ~OpenedClass() {
        if (ref_) java_.release(ref_);
    }
    // A copy would release the same handle twice.
    OpenedClass(const OpenedClass&) = delete;
    OpenedClass& operator=(const OpenedClass&) = delete;
    JavaRef ref() const { return ref_; }

private:
    JavaBridge& java_;
    JavaRef ref_;
};

JavaRef asRef(const JavaValue& value) {
    const JavaRef* ref = std::get_if<JavaRef>(&value);
    // Rejects a value of another type as well as an empty reference, before startActivity can be
    // called on it.
    if (!ref || !*ref) throw JavaError("the Java side returned no object");
    return *ref;
}

}  // namespace

void shareOnAndroid(JavaBridge& java, const std::string& subject, const std::string& text) {
    OpenedClass intentClass(java, "android.content.Intent");
    const JavaRef intent = java.newObject(intentClass.ref(), {});
    java.call(intent, "setAction", {java.getStatic(intentClass.ref(), "ACTION_SEND")});
    java.call(intent, "setType", {std::string("text/plain")});
    java.call(intent, "putExtra", {java.getStatic(intentClass.ref(), "EXTRA_SUBJECT"), subject});
    java.call(intent, "putExtra", {java.getStatic(intentClass.ref(), "EXTRA_TEXT"), text});
    OpenedClass player(java, JavaBridge::kPlayerClass);
    const JavaRef activity = asRef(java.getStatic(player.ref(), "currentActivity"));
    java.call(activity, "startActivity", {intent});
}

}  // namespace varno::menu
