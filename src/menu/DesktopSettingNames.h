#pragma once
// The engine's settings through which the menu's settings panel and the program exchange the
// desktop options (volumes in tenths as text, switches as "true"/"false").
namespace varno::desktop {

inline constexpr const char* kEffects = "desktop.effects";
inline constexpr const char* kEngine = "desktop.engine";
inline constexpr const char* kFullscreen = "desktop.fullscreen";
inline constexpr const char* kFrameTime = "desktop.frameTime";

}  // namespace varno::desktop
