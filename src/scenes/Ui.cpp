#include "scenes/Ui.h"

namespace varno::ui {

Place at(Place corner, Vec2 position, Vec2 size) {
    corner.position = position;
    corner.size = size;
    return corner;
}

RectLayout layout(const Place& p) { return RectLayout{p.anchor, p.pivot, p.position, p.size}; }

GameObject& panel(Engine& e, const char* name, GameObject* parent) {
    return e.createObject(name, parent);
}

Image& image(Engine& e, const char* name, GameObject& parent, const Place& p,
             const std::string& sprite, float cornerRadius) {
    Image& img = e.createObject(name, &parent).addComponent<Image>();
    img.rect = layout(p);
    img.sprite = Sprite{sprite};
    img.cornerRadius = cornerRadius;
    return img;
}

Label& label(Engine& e, const char* name, GameObject& parent, const Place& p, float fontSize,
             const std::string& text, TextAlign align) {
    Label& l = e.createObject(name, &parent).addComponent<Label>();
    l.rect = layout(p);
    l.fontSize = fontSize;
    l.text = text;
    l.align = align;
    return l;
}

Slider& slider(Engine& e, const char* name, GameObject& parent, const Place& p, float max) {
    Slider& s = e.createObject(name, &parent).addComponent<Slider>();
    s.rect = layout(p);
    s.setMaxValue(max);
    return s;
}

Button& button(Engine& e, const char* name, GameObject& parent, const Place& p,
               const std::string& sprite, Component* target, const char* operation) {
    Image& img = image(e, name, parent, p, sprite, 12.0f);
    Button& b = img.gameObject().addComponent<Button>();
    b.rect = img.rect;
    b.image = &img;
    if (target && operation) b.onClick.push_back({target, operation});
    return b;
}

}  // namespace varno::ui
