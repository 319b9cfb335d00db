/*
 * Creates the menu's basic widgets: each builder makes a named object under the given parent, adds
 * one component, copies in its place and look, and returns a reference that callers use for
 * further wiring. A button is composed from the image and label builders.
 */
#include "scenes/menu/MenuLayout.h"

namespace varno::menuscene {

RectLayout layout(const Place& p) {
    return RectLayout{p.anchor, p.pivot, p.position, p.size};
}

Image& addImage(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                const std::string& sprite, Vec4 color) {
    Image& image = e.createObject(name, parent).addComponent<Image>();
    image.rect = layout(p);
    image.sprite = Sprite{sprite};
    image.color = color;
    return image;
}

Label& addLabel(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                float fontSize, std::string text, TextAlign align) {
    Label& label = e.createObject(name, parent).addComponent<Label>();
    label.rect = layout(p);
    label.fontSize = fontSize;
    label.text = std::move(text);
    label.align = align;
    return label;
}

Slider& addSlider(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                  Vec4 fillColor) {
    Slider& slider = e.createObject(name, parent).addComponent<Slider>();
    slider.rect = layout(p);
    slider.fillColor = fillColor;
    return slider;
}

Button& addButton(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                  const std::string& sprite, std::initializer_list<Binding> calls,
                  const std::string& caption, float fontSize) {
    Image& image = addImage(e, name, parent, p, sprite);
    // Image and Button share one object and one rectangle, so the picture and the button's own
    // area coincide.
    Button& button = image.gameObject().addComponent<Button>();
    button.rect = image.rect;
    button.image = &image;
    button.onClick.assign(calls.begin(), calls.end());
    // An empty caption creates no label object. Otherwise the label becomes a child of the button
    // with the button's full size.
    if (!caption.empty())
        addLabel(e, name + "Text", &image.gameObject(), {.size = p.size}, fontSize, caption);
    return button;
}

}  // namespace varno::menuscene
