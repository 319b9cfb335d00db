#pragma once
// The Android share sheet through the Java side: a send intent of type "text/plain" with a
// subject and a text, started on the activity in front. No chooser, no result.
#include <string>

#include "platform/GameServices.h"

namespace varno::menu {

// Throws JavaError when the Java side fails; the class handles it opened are released first.
void shareOnAndroid(JavaBridge& java, const std::string& subject, const std::string& text);

}  // namespace varno::menu
