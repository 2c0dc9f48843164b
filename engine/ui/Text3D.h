#pragma once
// Text3D: a label in the world (price tags, payment screens), a plain component on a scene object.
// The host draws it at the object's pose: in the object's local x-y plane, facing -z (read by a
// viewer looking along +z), lit by nothing. The alignment places the text block relative to the
// object's origin: Left starts it there, Center centres it on it, Right ends it there (likewise Top,
// Middle, Bottom). See TextLabel.h for the text itself and its colour mark-up.
#include "engine/core/LiveSet.h"
#include "engine/ui/TextLabel.h"

namespace eng {

class Text3D : public ComponentOf<Text3D, Listed<Text3D, TextLabel>> {
public:
    Text3D() { align = TextAlign::Center; verticalAlign = TextVerticalAlign::Middle; color = {1, 1, 1, 1}; }
    explicit Text3D(std::string text, float characterSize = 0.1f) : Text3D() {
        setText(std::move(text));
        this->characterSize = characterSize;
    }

    // Height of one line of text in world units before the object's scale.
    float characterSize = 0.1f;
};

}  // namespace eng
