// Window-free parts of the scene renderer (see ArtSources.cpp for why they are compiled here).
#include "backend/render/ActivationClock.cpp"
#include "backend/render/ModelMotion.cpp"
#include "backend/render/RenderScale.cpp"
#include "backend/render/SkyLook.cpp"
