/*
 * Cuts the runs into glyphs, gathers them until a '\n', and turns each such paragraph into one or
 * more lines of same-coloured pieces. A glyph only views the bytes of its run, so the runs must
 * stay unchanged during layout; the pieces copy those bytes, so the result stands on its own.
 */
#include "app/TextLayout.h"

namespace host {
namespace {

struct Glyph {
    std::string_view bytes;
    int run;
    float width;
};

size_t codePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte stands for itself
}

void emitLine(std::vector<TextLine>& out, const std::vector<Glyph>& glyphs, size_t begin, size_t end,
              const std::vector<eng::TextRun>& runs) {
    // Trailing spaces take no room.
    size_t visibleEnd = end;
    while (visibleEnd > begin && glyphs[visibleEnd - 1].bytes == " ") --visibleEnd;
    TextLine line;
    float x = 0;
    for (size_t i = begin; i < visibleEnd; ++i) {
        const Glyph& g = glyphs[i];
        // Neighbouring runs of equal colour share a piece; a new one remembers the width summed so
        // far as its x.
        if (line.pieces.empty() || !(line.pieces.back().color == runs[size_t(g.run)].color))
            line.pieces.push_back({std::string(), runs[size_t(g.run)].color, x});
        line.pieces.back().text.append(g.bytes);
        x += g.width;
    }
    line.width = x;
    out.push_back(std::move(line));
}

void layoutParagraph(std::vector<TextLine>& out, const std::vector<Glyph>& glyphs,
                     const std::vector<eng::TextRun>& runs, float maxWidth, bool wrap) {
    if (!wrap || maxWidth <= 0) {
        emitLine(out, glyphs, 0, glyphs.size(), runs);
        return;
    }
    size_t start = 0;
    // The second condition lets an empty paragraph in once, so a blank line still yields a line.
    while (start < glyphs.size() || (start == 0 && glyphs.empty())) {
        float width = 0;
        size_t breakAt = 0;  // index after the last space of the line, 0: none yet
        size_t i = start;
        for (; i < glyphs.size(); ++i) {
            const bool space = glyphs[i].bytes == " ";
            // Spaces may run past the width, as emitLine drops them at the end. `i > start` puts
            // at least one glyph on a line, so one wider than maxWidth cannot stall the loop.
            if (!space && width + glyphs[i].width > maxWidth && i > start) break;
            width += glyphs[i].width;
            if (space) breakAt = i + 1;
        }
        if (i >= glyphs.size()) {
            emitLine(out, glyphs, start, glyphs.size(), runs);
            return;
        }
        // With width 5 and glyphs of width 1, "ab cdef" stops at i = 5 with breakAt 3, giving "ab"
        // and "cdef"; "abcdefg" has no space and is cut at 5.
        const size_t end = breakAt > start ? breakAt : i;
        emitLine(out, glyphs, start, end, runs);
        start = end;
        while (start < glyphs.size() && glyphs[start].bytes == " ") ++start;  // no line starts with a gap
        if (start >= glyphs.size()) return;
    }
}

}  // namespace

std::vector<TextLine> layoutText(const std::vector<eng::TextRun>& runs, const MeasureChar& measure, float maxWidth,
                                 bool wrap) {
    std::vector<TextLine> out;
    std::vector<Glyph> paragraph;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        for (size_t i = 0; i < text.size();) {
            // A sequence cut off by the end of the run is shortened, so the view stays inside the
            // text.
            const size_t n = std::min(codePointLength((unsigned char)text[i]), text.size() - i);
            const std::string_view bytes(text.data() + i, n);
            i += n;
            if (bytes == "\n") {
                layoutParagraph(out, paragraph, runs, maxWidth, wrap);
                paragraph.clear();
                continue;
            }
            if (bytes == "\r") continue;
            paragraph.push_back({bytes, int(r), measure(bytes)});
        }
    }
    // The text after the last '\n' has nothing to end it. Without any runs this still gives one
    // empty line.
    layoutParagraph(out, paragraph, runs, maxWidth, wrap);
    return out;
}

}  // namespace host
