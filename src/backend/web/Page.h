#pragma once
// What the page offers the browser layer beyond html5.h's events: its shape, the device's tilt as
// steering, the sound's audio contexts, the share sheet and full screen.
#include <string>

namespace varno::web::page {

// Taller than wide: the game is drawn landscape only, so the page shows "turn your phone".
bool portrait();
// Steering tilt in degrees, right positive, from the device's orientation angles, whichever way
// round the phone is held landscape.
double landscapeTilt(double beta, double gamma);
// Starts (a gesture lets it) or stops the game's sound.
void setSoundRunning(bool running);
// The Web Share sheet where the browser has one, else the clipboard.
void share(const std::string& text);
void toggleFullscreen();

}  // namespace varno::web::page
