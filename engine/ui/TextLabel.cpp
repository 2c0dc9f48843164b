/*
 * Hands the stored text to the colour mark-up parser, or uses it verbatim when richText is off.
 */
#include "engine/ui/TextLabel.h"

namespace eng {

std::vector<TextRun> TextLabel::runs() const {
    if (!richText) return text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, color}};
    return parseColorMarkup(text_, color);
}

std::string TextLabel::plainText() const { return richText ? stripColorMarkup(text_) : text_; }

}  // namespace eng
