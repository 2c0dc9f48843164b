#pragma once
// Pieces the screens around the store share: the backdrop with the store's awning and title, the
// cash badge, the no-internet notice and the objects of the start-up chain.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiKit.h"

namespace game {

class SceneIndex;

namespace frontend {

namespace look {
inline constexpr eng::Color kBackdrop = eng::Color::rgb(0x17323A);
inline constexpr eng::Color kBackdropLow = eng::Color::rgb(0x10252B);
inline constexpr eng::Color kAwningRed = eng::Color::rgb(0xD84836);
inline constexpr eng::Color kAwningWhite = eng::Color::rgb(0xF5F1E8);
inline constexpr eng::Color kLocked = eng::Color::rgb(0x455A64);
}  // namespace look

// A camera (the host draws from it) and the screen's root canvas with the backdrop: a dark wall,
// a striped awning across the top and the game's title. Returns the canvas.
eng::GameObject& backdrop(const std::string& screenName, bool showTitle = true);

// The cash badge in the top-right corner; returns its label.
eng::Text& cashBadge(eng::Transform& canvas);

// A dimming overlay over the whole canvas with a centred dialog box; both are returned.
struct Dialog {
    eng::GameObject* overlay;
    eng::GameObject* box;
};
Dialog dialog(const std::string& name, eng::Transform& canvas, eng::Vec2 size, const std::string& title);

// The no-internet notice (a banner at the bottom, hidden) and its CheckInternet object.
void noInternetNotice(eng::Transform& canvas);

// The start-up chain of a loading scene, all switched off: the consent object, the object with the
// analytics start-up and the remote switch (registered as "ConsentObject" and "FirebaseConfig"),
// and the advert manager ("AdManager"), wired to one another.
void startupChain(SceneIndex& index);

// The analytics event facade (survives scene loads; later copies remove themselves).
void analyticsEvents(SceneIndex& index);

}  // namespace frontend
}  // namespace game
