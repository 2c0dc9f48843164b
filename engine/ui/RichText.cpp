/*
 * Splits label text into coloured runs: tokenize cuts it into plain text and tags and pairs the
 * tags with a stack, then parseColorMarkup replays the tokens with a stack of colours. Pairing is
 * finished before any colour is applied, since an opening tag counts only if its closing tag turns
 * up later. stripColorMarkup uses the same parser, so the stripped text agrees with the drawn
 * text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace eng {

namespace {

// Returns 0 to 15, or -1 for any other character, which parseMarkupColor uses to reject the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The text is a view into the caller's string, so tokens must not outlive it.
struct Token {
    enum Kind { Plain, Open, Close } kind = Plain;
    std::string_view text;  // the characters as written
    Color color;            // Open only
    bool matched = false;   // Open / Close that found their partner
};

// An opening tag at `s` ("<color=...>"); returns its length, 0 when `s` does not start with one.
size_t matchOpen(std::string_view s, Color& color) {
    constexpr std::string_view prefix = "<color=";
    if (s.size() < prefix.size() || !equalsIgnoreCase(s.substr(0, prefix.size()), prefix)) return 0;
    // The first '>' ends the tag: with the value #FFB100 it sits at index 14, so 15 characters are
    // consumed.
    const size_t end = s.find('>', prefix.size());
    if (end == std::string_view::npos) return 0;
    const auto parsed = parseMarkupColor(s.substr(prefix.size(), end - prefix.size()));
    if (!parsed) return 0;
    color = *parsed;
    return end + 1;
}

size_t matchClose(std::string_view s) {
    constexpr std::string_view tag = "</color>";
    return s.size() >= tag.size() && equalsIgnoreCase(s.substr(0, tag.size()), tag) ? tag.size() : 0;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t plainStart = 0;
    auto flushPlain = [&](size_t end) {
        if (end > plainStart) tokens.push_back({Token::Plain, text.substr(plainStart, end - plainStart), {}, false});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        Color color;
        if (size_t n = matchOpen(text.substr(i), color)) {
            flushPlain(i);
            tokens.push_back({Token::Open, text.substr(i, n), color, false});
            i += n;
            plainStart = i;
        } else if (size_t n = matchClose(text.substr(i))) {
            flushPlain(i);
            tokens.push_back({Token::Close, text.substr(i, n), {}, false});
            i += n;
            plainStart = i;
        } else {
            // A '<' that starts no valid tag stays in the pending plain text, and the scan resumes
            // at the next character, so a real tag further on is still found.
            ++i;
        }
    }
    flushPlain(text.size());

    // Pair tags like brackets; whatever stays unpaired is shown as written.
    std::vector<size_t> open;
    // A closing tag pairs with the latest opening tag still waiting. After red, blue and one
    // closing tag, blue is matched and red stays unmatched, so red's tag is printed.
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == Token::Open) {
            open.push_back(k);
        } else if (tokens[k].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[k].matched = true;
            open.pop_back();
        }
    }
    return tokens;
}

void append(std::vector<TextRun>& runs, std::string_view text, const Color& color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) runs.back().text.append(text);
    else runs.push_back({std::string(text), color});
}

}  // namespace

std::optional<Color> parseMarkupColor(std::string_view value) {
    // The length check keeps a lone quote from being treated as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 and is overwritten only when eight digits are given.
        std::array<float, 4> c{0, 0, 0, 1};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            const int hi = hexDigit(hex[2 * k]);
            const int lo = hexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one channel: B1 is 11 * 16 + 1 = 177, or about 0.694.
            c[k] = float(hi * 16 + lo) / 255.0f;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    static const std::pair<std::string_view, uint32_t> kNames[] = {
        {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},    {"white", 0xFFFFFF},
        {"black", 0x000000},  {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
        {"orange", 0xFFA500}, {"grey", 0x808080},  {"gray", 0x808080},
    };
    for (const auto& [name, hex] : kNames)
        if (equalsIgnoreCase(value, name)) return Color::rgb(hex);
    return std::nullopt;
}

std::vector<TextRun> parseColorMarkup(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom: each matched closing tag pops what its own opening tag
    // pushed, so the stack never runs empty.
    std::vector<Color> stack{baseColor};
    for (const Token& t : tokenize(text)) {
        if (t.kind == Token::Plain || !t.matched) append(runs, t.text, stack.back());
        else if (t.kind == Token::Open) stack.push_back(t.color);
        else stack.pop_back();
    }
    return runs;
}

std::string stripColorMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& r : parseColorMarkup(text, Color{})) out += r.text;
    return out;
}

}  // namespace eng
