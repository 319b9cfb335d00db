// Window-free parts of the interface (see ArtSources.cpp for why they are compiled here).
#include "backend/ui/Font.cpp"
#include "backend/ui/IconShapes.cpp"
#include "backend/ui/Icons.cpp"
#include "backend/ui/UiBatch.cpp"
#include "backend/ui/WidgetPainter.cpp"
