#pragma once
// Pictures for sprite names, drawn from shapes: panels and buttons, coins, diamonds, petrol,
// the HUD's controls and banners, the menu's icons, the prize wheel, vehicles. A name with no
// picture of its own gets a rounded tile of a colour picked from the name, with its initial.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/WidgetLook.h"

namespace varno::ui {

class Icons {
public:
    // Draws the picture; an empty name draws a plain rounded box of the tint.
    void draw(UiBatch& batch, const SpriteRequest& request);

    using Painter = void (*)(UiBatch&, const SpriteRequest&);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    Painter painterFor(std::string_view name);
    std::unordered_map<std::string, Painter, Hash, std::equal_to<>> cache_;
};

// The fallback tile, exposed for tests of the name's colour and letter.
Vec4 tileColour(std::string_view name);
char tileLetter(std::string_view name);

}  // namespace varno::ui
