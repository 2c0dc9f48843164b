#pragma once
// TextLabel: what UI labels (Text) and world-space labels (Text3D) share.
//
// The text is kept verbatim, mark-up included, so game code can read back exactly what it wrote and
// compare or parse it. runs() gives what is drawn: the text split into runs of one colour, with the
// colour mark-up of RichText.h applied (or the whole text in `color` when `richText` is off).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/RichText.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class TextLabel : public Component {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool richText = true;

    // The drawn runs (see RichText.h); text outside colour pairs has `color`.
    std::vector<TextRun> runs() const;
    // The text as the player reads it, without mark-up.
    std::string plainText() const;

private:
    std::string text_;
};

}  // namespace eng
