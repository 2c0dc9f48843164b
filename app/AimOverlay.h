#pragma once
// The aim point at the screen centre, where every action's view ray starts, and a keys line for a
// new player. Both follow the game's view (GameHook.h); this class decides when, draw() only draws.
#include <imgui.h>

#include "app/GameHook.h"

namespace host {

class FontSet;

class AimOverlay {
public:
    // How long a new game shows the keys line, in seconds of the player's own view.
    static constexpr float kKeysLineSeconds = 180;
    static constexpr const char* kKeysLine = "Look around: hold the right mouse button, or press M / Tab      F1: all keys";

    // Once a frame, with the game's view and the real seconds since the last frame.
    void update(const GameView& view, float realDelta);

    bool crosshairShown() const { return view_.firstPerson; }
    bool crosshairOnTarget() const { return view_.firstPerson && view_.onTarget; }
    bool keysLineShown() const { return view_.firstPerson && newGame_ && keysSeconds_ < kKeysLineSeconds; }

    // `scale`: pixels per pixel of a 1080-high screen.
    void draw(ImDrawList& list, const FontSet& fonts, float width, float height, float scale) const;

private:
    GameView view_;
    bool seenView_ = false;  // the player's view has been shown in this run
    bool newGame_ = false;   // ... and the game was new then
    float keysSeconds_ = 0;
};

}  // namespace host
