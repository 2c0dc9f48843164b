/*
 * Checks how layoutText splits coloured runs into lines and places their pieces. The measuring
 * function gives each character the same width, so a wrap limit reads as a character count: 100
 * holds ten. One test compares just the joined text of each line over a table of inputs; the
 * others also check piece offsets, colours or line widths.
 */
#include <gtest/gtest.h>

#include "app/TextLayout.h"

using host::layoutText;
using host::TextLine;

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGold = eng::Color::rgb(0xFFB100);

// Every character is 10 wide, so widths are easy to follow.
float fixedWidth(std::string_view) { return 10; }

// Joins the pieces of each line, so a comparison ignores where a line is split into runs.
std::vector<std::string> lineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) {
        std::string s;
        for (const auto& p : l.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, BreaksLines) {
    struct Case {
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At width 50 a line holds five characters, so the 20-letter word, which has no gap to break
    // at, is cut into four parts.
    const Case cases[] = {
        {"Buy more shelves", 100, true, {"Buy more", "shelves"}},
        {"Buy more shelves", 100, false, {"Buy more shelves"}},
        {"Buy more shelves", 0, true, {"Buy more shelves"}},        // no width: no wrapping
        {"one\ntwo", 1000, true, {"one", "two"}},
        {"Supercalifragilistic", 50, true, {"Super", "calif", "ragil", "istic"}},
        {"a  b", 10, true, {"a", "b"}},                              // no line starts with a gap
        {"", 100, true, {""}},
        {"end\n", 100, true, {"end", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineTexts(layoutText({{c.text, kWhite}}, fixedWidth, c.width, c.wrap)), c.lines) << c.text;
    }
}

TEST(TextLayoutTest, KeepsColoursAndPositionsAcrossRunsAndLines) {
    // "Cash " white, "120.00 $" gold, wrapped at 120: the gold run continues on the second line.
    const auto lines = layoutText({{"Cash ", kWhite}, {"120.00 $", kGold}}, fixedWidth, 120, true);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_EQ(lines[0].pieces[0].text, "Cash ");
    EXPECT_EQ(lines[0].pieces[1].text, "120.00");  // the space at the break is dropped
    EXPECT_EQ(lines[0].pieces[1].x, 50);
    EXPECT_EQ(lines[0].pieces[1].color, kGold);
    // Five characters plus six make 110; the dropped space is not counted.
    EXPECT_EQ(lines[0].width, 110);
    ASSERT_EQ(lines[1].pieces.size(), 1u);
    EXPECT_EQ(lines[1].pieces[0].text, "$");
    EXPECT_EQ(lines[1].pieces[0].x, 0);
}

TEST(TextLayoutTest, MultiByteCharactersStayWhole) {
    // The literal is split before the 5, which would otherwise be read as another hex digit of the
    // escape.
    const auto lines = layoutText({{"\xE2\x82\xAC" "5 \xC3\xA9t\xC3\xA9", kWhite}}, fixedWidth, 30, true);
    EXPECT_EQ(lineTexts(lines), (std::vector<std::string>{"\xE2\x82\xAC" "5", "\xC3\xA9t\xC3\xA9"}));
    // Three characters in five bytes: measuring bytes would give 50.
    EXPECT_EQ(lines[1].width, 30);
}

}  // namespace
