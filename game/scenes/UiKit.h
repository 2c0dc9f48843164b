#pragma once
// Building blocks for the game's screens: canvases, panels, labels, buttons and sliders on the
// 1920x1080 reference canvas, in one consistent look.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace game::ui {

namespace theme {
inline constexpr eng::Color kPanel = eng::Color::rgb(0x1F2933, 0.92f);
inline constexpr eng::Color kPanelLight = eng::Color::rgb(0xF5F1E8, 0.97f);
inline constexpr eng::Color kAccent = eng::Color::rgb(0xFFB100);
inline constexpr eng::Color kButton = eng::Color::rgb(0x2E7D32);
inline constexpr eng::Color kButtonBlue = eng::Color::rgb(0x1565C0);
inline constexpr eng::Color kButtonRed = eng::Color::rgb(0xC62828);
inline constexpr eng::Color kButtonGrey = eng::Color::rgb(0x546E7A);
inline constexpr eng::Color kTextLight = eng::Color::rgb(0xFFFFFF);
inline constexpr eng::Color kTextDark = eng::Color::rgb(0x263238);
inline constexpr eng::Color kOverlay = eng::Color::rgb(0x000000, 0.55f);
}  // namespace theme

// A rect pinned to a point of its parent: anchor and pivot at `anchor` (0,0 top-left .. 1,1
// bottom-right), `offset` from there in canvas pixels (y down), of `size`.
eng::UiRect at(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size);
// A rect that fills its parent, `margin` pixels in.
eng::UiRect filling(float margin = 0);

// A screen-space canvas root.
eng::GameObject& canvas(std::string name, int sortOrder = 0, eng::Transform* parent = nullptr);
// An empty UI group (a rect without a look), e.g. a screen that holds other elements.
eng::GameObject& group(std::string name, eng::Transform& parent, const eng::UiRect& rect);
eng::GameObject& panel(std::string name, eng::Transform& parent, const eng::UiRect& rect,
                       eng::Color color = theme::kPanel, float cornerRadius = 14);
eng::GameObject& label(std::string name, eng::Transform& parent, const eng::UiRect& rect, std::string text,
                       float fontSize = 36, eng::Color color = theme::kTextLight,
                       eng::TextAlign align = eng::TextAlign::Center,
                       eng::TextVerticalAlign verticalAlign = eng::TextVerticalAlign::Middle);
// A button with a caption child named "Text".
eng::GameObject& button(std::string name, eng::Transform& parent, const eng::UiRect& rect, std::string caption,
                        eng::Color color = theme::kButton, float fontSize = 34);
eng::GameObject& slider(std::string name, eng::Transform& parent, const eng::UiRect& rect, float min, float max,
                        float value);

// The Text of a label made above, or the caption of a button.
eng::Text& textOf(eng::GameObject& labelOrButton);

}  // namespace game::ui
