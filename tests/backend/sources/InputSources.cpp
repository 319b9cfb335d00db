// Window-free parts of input: the test program links no window, so they are compiled in here.
#include "backend/input/ControlFinder.cpp"
#include "backend/input/PointerRouter.cpp"
#include "backend/input/TouchTracker.cpp"
