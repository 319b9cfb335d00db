// Window-free parts of input and sound (see ArtSources.cpp for why they are compiled here).
#include "backend/audio/ClipSynth.cpp"
#include "backend/input/ControlFinder.cpp"
#include "backend/input/PointerRouter.cpp"
#include "backend/input/TouchTracker.cpp"
