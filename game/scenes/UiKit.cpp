/*
 * Assembles screen elements by stacking components on one object. group gives it a rect, panel
 * adds a background to a group, and button adds a click component and a caption child to a panel;
 * label and slider start from group as well. The element builders return the object and not its
 * component, so callers can nest more under its transform, and textOf leads back to the Text.
 */
#include "game/scenes/UiKit.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

namespace game::ui {

eng::UiRect at(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size) { return eng::UiRect(anchor, offset, size); }

eng::UiRect filling(float margin) {
    eng::UiRect r;
    r.fill(margin);
    return r;
}

eng::GameObject& canvas(std::string name, int sortOrder, eng::Transform* parent) {
    eng::GameObject& o = eng::createObject(std::move(name), parent);
    o.addComponent<eng::Canvas>().sortOrder = sortOrder;
    return o;
}

eng::GameObject& group(std::string name, eng::Transform& parent, const eng::UiRect& rect) {
    eng::GameObject& o = eng::createObject(std::move(name), &parent);
    o.addComponent<eng::UiRect>(rect);
    return o;
}

eng::GameObject& panel(std::string name, eng::Transform& parent, const eng::UiRect& rect, eng::Color color,
                       float cornerRadius) {
    eng::GameObject& o = group(std::move(name), parent, rect);
    o.addComponent<eng::Panel>(color, cornerRadius);
    return o;
}

eng::GameObject& label(std::string name, eng::Transform& parent, const eng::UiRect& rect, std::string text,
                       float fontSize, eng::Color color, eng::TextAlign align, eng::TextVerticalAlign verticalAlign) {
    eng::GameObject& o = group(std::move(name), parent, rect);
    eng::Text& t = o.addComponent<eng::Text>(std::move(text), fontSize);
    t.color = color;
    t.align = align;
    t.verticalAlign = verticalAlign;
    return o;
}

eng::GameObject& button(std::string name, eng::Transform& parent, const eng::UiRect& rect, std::string caption,
                        eng::Color color, float fontSize) {
    // The button's own object is the coloured panel, with a corner radius of 16 instead of the
    // default 14.
    eng::GameObject& o = panel(std::move(name), parent, rect, color, 16);
    o.addComponent<eng::Button>();
    // The caption is a child, so the button object itself carries no Text; the 8 pixel margin
    // keeps the words off the edges.
    label("Text", o.transform(), filling(8), std::move(caption), fontSize, theme::kTextLight);
    return o;
}

eng::GameObject& slider(std::string name, eng::Transform& parent, const eng::UiRect& rect, float min, float max,
                        float value) {
    eng::GameObject& o = group(std::move(name), parent, rect);
    eng::Slider& s = o.addComponent<eng::Slider>(min, max, value);
    s.fillColor = theme::kAccent;
    // Half the height rounds the ends fully: a slider 20 pixels high gets a radius of 10.
    s.cornerRadius = rect.size.y / 2;
    return o;
}

eng::Text& textOf(eng::GameObject& labelOrButton) {
    // A label has its Text on itself and returns here; a button goes on to its caption child. The
    // argument must be one of these, as the returned reference has no empty form.
    if (auto* t = labelOrButton.getComponent<eng::Text>()) return *t;
    return *labelOrButton.getComponentInChildren<eng::Text>(true);
}

}  // namespace game::ui
