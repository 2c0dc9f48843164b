/*
 * Checks colour markup from the parser up to the label components. The parser turns a string and a
 * base colour into runs, each a piece of text with its colour, and stripping returns the string
 * without the tags that applied. A label keeps the raw string and derives its runs and plain text
 * from it, with its own colour as the base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

constexpr Color kBase{0.5f, 0.5f, 0.5f, 1};
const Color kOrange = Color::rgb(0xFFB100);
const Color kRed = Color::rgb(0xFF0000);

TEST(RichTextTest, ParsesColourRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Empty runs are dropped and neighbours of equal colour merge, so the orange a and b give one
    // run. A closing tag returns to the enclosing colour: d is red again after the orange c. With
    // eight hex digits the last two are the alpha, 0x80 giving 128 / 255.
    const Case cases[] = {
        {"", {}},
        {"plain", {{"plain", kBase}}},
        {"Cash <color=#FFB100>120.00 $</color>", {{"Cash ", kBase}, {"120.00 $", kOrange}}},
        {"<color=#ffb100>a</color><color=#FFB100>b</color>", {{"ab", kOrange}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
        {"<color=\"red\">r</color>", {{"r", kRed}}},
        {"a<color=#FF0000>b<color=#FFB100>c</color>d</color>e",
         {{"a", kBase}, {"b", kRed}, {"c", kOrange}, {"d", kRed}, {"e", kBase}}},
        {"<color=#FFB100></color>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseColorMarkup(c.text, kBase), c.runs);
    }
}

TEST(RichTextTest, MalformedMarkupDegradesToPlainText) {
    // Each of these is drawn exactly as written, in the base colour.
    const char* cases[] = {
        "<color=#FFB100>never closed",
        "stray </color> close",
        "<color=#FFB10>five digits</color>",
        "<color=#GGGGGG>bad hex</color>",
        "<color=purple-ish>unknown name</color>",
        "<color=#FFB100 unterminated",
        "<b>other tags</b> stay",
        "<<<>>> <color=> </color",
        "<",
    };
    // A rejected opening tag leaves its closing tag visible too, so the whole input must come back
    // as one run.
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseColorMarkup(text, kBase), (std::vector<TextRun>{{text, kBase}}));
        EXPECT_EQ(stripColorMarkup(text), text);
    }
    // A well-formed pair inside stray tags still applies; the strays stay visible.
    EXPECT_EQ(parseColorMarkup("</color><color=red>x</color><color=red>", kBase),
              (std::vector<TextRun>{{"</color>", kBase}, {"x", kRed}, {"<color=red>", kBase}}));
}

class LabelTest : public testsupport::EngineTest {};

TEST_F(LabelTest, LabelsKeepTextVerbatimAndDrawRuns) {
    Text& label = createObject("label").addComponent<Text>();
    label.setText("<color=#FFB100>5</color> pts");
    EXPECT_EQ(label.text(), "<color=#FFB100>5</color> pts");
    EXPECT_EQ(label.plainText(), "5 pts");
    label.color = kBase;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"5", kOrange}, {" pts", kBase}}));
    // With markup off the tags themselves are drawn, so the single run holds the raw string.
    label.richText = false;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{label.text(), kBase}}));

    Text3D& tag = createObject("tag").addComponent<Text3D>("1.50 $");
    EXPECT_EQ(tag.plainText(), "1.50 $");
    // Both kinds are found as labels.
    EXPECT_EQ(tag.gameObject().getComponent<TextLabel>(), &tag);
}

}  // namespace
