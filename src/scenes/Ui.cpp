/*
 * Builds each widget as a new object with its component, setting place and look in the same call.
 * Covers and buttons go through addImage, and captions through addLabel, so a change to either
 * helper reaches them too.
 */
#include "scenes/Ui.h"

namespace varno::ui {

Image& addImage(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                const std::string& sprite, Vec4 color) {
    Image& image = e.createObject(name, parent).addComponent<Image>();
    image.rect = place;
    image.sprite = Sprite{sprite};
    image.color = color;
    return image;
}

GameObject& addCover(Engine& e, const std::string& name, float dim) {
    // With no parent, the 1280 x 720 size fills the canvas. The colour is black with dim as its
    // alpha, so a larger value darkens more.
    Image& cover =
        addImage(e, name, nullptr, {.size = {1280, 720}}, "ui.cover", Vec4(0.0f, 0.0f, 0.0f, dim));
    cover.gameObject().setActive(false);
    return cover.gameObject();
}

Label& addLabel(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                float fontSize, std::string text, TextAlign align) {
    Label& label = e.createObject(name, parent).addComponent<Label>();
    label.rect = place;
    label.fontSize = fontSize;
    label.text = std::move(text);
    label.align = align;
    return label;
}

Slider& addSlider(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                  float max, Vec4 fillColor) {
    Slider& slider = e.createObject(name, parent).addComponent<Slider>();
    slider.rect = place;
    slider.setMaxValue(max);
    slider.fillColor = fillColor;
    return slider;
}

Button& addButton(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                  const std::string& sprite, std::initializer_list<Binding> calls,
                  const std::string& caption, float fontSize) {
    Image& image = addImage(e, name, parent, place, sprite);
    Button& button = image.gameObject().addComponent<Button>();
    // Image and button each hold a rectangle, so code that moves the button later must set both.
    button.rect = image.rect;
    button.image = &image;
    // Copied into the button because the list's own array lives no longer than the calling
    // expression.
    button.onClick.assign(calls.begin(), calls.end());
    // The caption is a child with the button's size and no offset; an empty one creates no object.
    if (!caption.empty())
        addLabel(e, name + "Text", &image.gameObject(), {.size = place.size}, fontSize, caption);
    return button;
}

}  // namespace varno::ui
