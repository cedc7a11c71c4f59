/*
 * Turns a text into positioned characters in two passes. The first splits it at line breaks and
 * wraps each paragraph to the style's width; the second, once the lines give the overall size,
 * places the characters from the top line down. Both measure through the same `step`, so wrapping
 * and placing agree. The lines are views into the decoded text, which must stay unchanged until
 * the end.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Utf8.h"

#include <ranges>

namespace platform {
namespace {

using Line = std::u32string_view;

constexpr Line neverFirst =
    U"、。，．・：；？！‼⁉ー〜～…‥）］｝」』】〉》〕’”％♪々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,."
    U":;?!)]}%";
constexpr Line neverLast = U"（［｛「『【〈《〔‘“([{";

/// Keeps a line that fits exactly from wrapping on a rounding error.
constexpr float widthTolerance = 0.01F;

// Takes in Latin letters, digits and punctuation, so a run of them is split only when it overfills
// a line by itself.
bool isInWord(char32_t code) {
    constexpr char32_t endOfLatin = 0x250;
    return code > U' ' && code < endOfLatin;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return neverFirst.find(after) == Line::npos && neverLast.find(before) == Line::npos &&
           !(isInWord(before) && isInWord(after));
}

/// The share of a line's spare room that goes before it.
float shareBefore(Align align) {
    if (align == Align::centre) return 0.5F;
    return align == Align::left ? 0 : 1;
}

/// Measures and breaks lines in one font and style.
struct Typesetter {
    Font& font;
    const TextStyle& style;

    float step(char32_t code) const { return font.advance(code) * style.size + style.letterSpacing; }

    float widthOf(Line line) const {
        // Spacing goes between characters only: three of 12 with spacing 2 come to -2 + 3 * 14 =
        // 40.
        float width = line.empty() ? 0 : -style.letterSpacing;
        for (const char32_t code : line) width += step(code);
        return width;
    }

    /// How many characters of `paragraph` go on its first line: at least one, if it has any.
    std::size_t firstLineLength(Line paragraph) const {
        if (style.width <= 0) return paragraph.size();
        std::size_t lastBreak = 0;
        float width = -style.letterSpacing;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            width += step(paragraph[i]);
            if (i == 0) continue;
            // Noted before the width test, so that a line may end right before the character that
            // overflows. With no break so far, the word itself is cut there.
            if (mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
            if (width > style.width + widthTolerance) return lastBreak > 0 ? lastBreak : i;
        }
        return paragraph.size();
    }

    void breakInto(std::vector<Line>& lines, Line paragraph) const {
        // Runs at least once, so an empty paragraph still takes a line: "a\n\nb" gives three.
        do {
            Line line = paragraph.substr(0, firstLineLength(paragraph));
            paragraph.remove_prefix(line.size());
            // The spaces at a wrap belong to neither line.
            while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
            while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
            lines.push_back(line);
        } while (!paragraph.empty());
    }
};

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, const TextStyle& style) {
    std::u32string codes = decodeUtf8(text);
    // Dropping the carriage return makes "\r\n" act as a plain line break.
    std::erase_if(codes, [](char32_t code) { return code < U' ' && code != U'\n'; });

    const Typesetter typesetter{font, style};
    std::vector<Line> lines;
    for (const auto paragraph : std::views::split(codes, U'\n')) {
        typesetter.breakInto(lines, {paragraph.begin(), paragraph.end()});
    }

    const float lineHeight = style.lineHeight > 0 ? style.lineHeight : font.lineHeight() * style.size;
    lineCount = static_cast<int>(lines.size());
    size = {style.width, lineHeight * static_cast<float>(lineCount)};
    if (style.width <= 0) {
        for (const Line line : lines) size.width = std::max(size.width, typesetter.widthOf(line));
    }

    // With y upwards, two lines of 30 put the pen at 45, then 15.
    Vec2 pen{0, size.height - lineHeight / 2};
    for (const Line line : lines) {
        // A line of 140 in a width of 200 starts at 0, 30 or 60 for left, centre and right.
        pen.x = (size.width - typesetter.widthOf(line)) * shareBefore(style.align);
        for (const char32_t code : line) {
            characters.push_back({code, pen});
            pen.x += typesetter.step(code);
        }
        pen.y -= lineHeight;
    }
}

}  // namespace platform
