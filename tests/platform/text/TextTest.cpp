/*
 * Checks the way from UTF-8 text to placed characters: decoding, line breaking, alignment and the
 * fonts that supply the widths. The layout tests use a font with a fixed advance, so that
 * positions can be worked out by hand. The font tests load the shipped assets, or a temporary
 * folder with whole and damaged files, and compare measured sizes. They also read the list of
 * missing assets, which is shared by the whole process and is therefore cleared before fonts are
 * loaded.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Every character is one em wide.
struct SquareFont : Font {
    float advance(char32_t /*character*/) override { return 1; }
    float lineHeight() const override { return 1.5; }
};

/// The text with '|' wherever a line of `columns` characters ends.
std::string wrapped(std::string_view text, float columns) {
    SquareFont font;
    const TextLayout layout(text, font, {.size = 10, .width = columns * 10});
    std::u32string shown;
    for (float y = layout.characters.front().pen.y; const auto& [code, pen] : layout.characters) {
        // The exchange stores the new height and returns the previous one, so the mark goes in
        // before the first character of the new line.
        if (std::exchange(y, pen.y) != pen.y) shown += U'|';
        shown += code;
    }
    return encodeUtf8(shown);
}

TEST(Utf8, RoundTripsEveryLengthAndMarksWhatIsBroken) {
    EXPECT_EQ(decodeUtf8("aé森𠮷"), U"aé森𠮷");
    EXPECT_EQ(encodeUtf8(U"aé森𠮷"), "aé森𠮷");
    // Cut short, a stray tail, overlong, a surrogate, beyond Unicode, no first byte at all.
    for (const std::string broken :
         {"\xE6\xA3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // A broken sequence gives one mark however many bytes it has, and the "y" after it is not
        // swallowed.
        EXPECT_EQ(decodeUtf8("x" + broken + "y"), U"x\uFFFDy");
        EXPECT_EQ(decodeUtf8(broken), U"\uFFFD");
    }
}

TEST(TextLayout, WrapsWhereJapaneseAllows) {
    EXPECT_EQ(wrapped("あいうえおかきく", 4), "あいうえ|おかきく");
    // A full stop or closing bracket may not begin a line, so "え" moves down with them although
    // four characters would fit.
    EXPECT_EQ(wrapped("あいうえ。」お", 4), "あいう|え。」お");
    // An opening bracket may not end a line.
    EXPECT_EQ(wrapped("あいう「えお」", 4), "あいう|「えお」");
    // A number stays whole: a cut after four characters would give "残り10" and "0枚".
    EXPECT_EQ(wrapped("残り100枚", 4), "残り|100枚");
    // The space at the break disappears and takes no width.
    EXPECT_EQ(wrapped("one two three", 7), "one two|three");
    // A word longer than the line has no better place to break and is cut at the width.
    EXPECT_EQ(wrapped("abcdef", 4), "abcd|ef");
    // Even a line too narrow for one character takes one, or the layout would never get on.
    EXPECT_EQ(wrapped("あい", 0.5), "あ|い");
}

TEST(TextLayout, SpacesAndAlignsItsLines) {
    SquareFont font;
    const TextStyle style = TextStyle{.size = 10}.spaced(2);
    const auto lastPen = [&](const TextStyle& variant) {
        return TextLayout("abc\n\nd", font, variant).characters.back().pen;
    };

    // Three characters of 10 with two gaps of 2 make 34. Three lines of 1.5 times 10 make 45, the
    // empty one included.
    EXPECT_EQ(TextLayout("abc\n\nd", font, style).size, Size(34, 45));
    // A leading of 20 replaces the font's 15, so three lines make 60. The width is now the one set
    // for wrapping, not that of the text.
    EXPECT_EQ(TextLayout("abc\n\nd", font, style.leading(20).wrapped(100)).size, Size(100, 60));
    EXPECT_EQ(TextLayout("", font, style).size, Size(0, 0));
    // The last line holds one character of width 10: on the left it starts at 0, centred in 34 at
    // 12, and on the right of 100 at 90. Its height of 7.5 is half a line, counted from the
    // bottom.
    EXPECT_EQ(lastPen(style.aligned(Align::left)), Vec2(0, 7.5));
    EXPECT_EQ(lastPen(style), Vec2(12, 7.5));
    EXPECT_EQ(lastPen(style.aligned(Align::right).wrapped(100)), Vec2(90, 7.5));
}

TEST(Fonts, BorrowFromTheFallbackAndReportWhatNeitherHas) {
    forgetMissing();
    Fonts fonts(ORLENA_ASSET_DIR);
    for (const char* name : {"fonts/mplus-1p-heavy.ttf", "arial"}) {
        for (const char32_t code : std::u32string(U"3□【】＆森\uFFFD"))
            EXPECT_GT(fonts.get(name).advance(code), 0.3);
    }
    // A character found in neither font takes the width of the replacement mark.
    EXPECT_EQ(fonts.get("arial").advance(U'🍎'), fonts.get("arial").advance(replacementMark));
    EXPECT_THAT(missingAssets(), ElementsAre("glyph 🍎"));
}

TEST(Fonts, ShipEveryBitmapFontWithTheCountOfItsCharacters) {
    // Without it, a file cut between two lines would not be known as damaged.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ORLENA_ASSET_DIR) / "fonts")) {
        if (entry.path().extension() != ".fnt") continue;
        std::ifstream in(entry.path());
        // Starts at a value that no count can equal, so a file without the line fails too.
        int listed = -1;
        int characters = 0;
        for (std::string line; std::getline(in, line);) {
            // The prefix is 12 characters long. The space in "char " below keeps this line from
            // being counted as a character.
            if (line.starts_with("chars count=")) listed = std::stoi(line.substr(12));
            if (line.starts_with("char ")) ++characters;
        }
        EXPECT_GT(characters, 0) << entry.path();
        EXPECT_EQ(listed, characters) << entry.path();
    }
}

TEST(Fonts, ScaleABitmapFontFromItsOwnSizeAndLeaveOutDamagedFiles) {
    const TempFolder assets;
    const std::string good =
        "info size=50\ncommon lineHeight=60 base=50\npage file=\"good.png\"\nchars count=2\n"
        "char id=49 x=0 y=0 width=20 height=40 xoffset=0 yoffset=5 xadvance=25\n"
        "char id=50 x=20 y=0 width=20 height=40 xoffset=0 yoffset=5 xadvance=25\n";
    std::ofstream(assets / "good.fnt") << good;
    for (const char* name : {"bad.fnt", "bad.ttf"}) std::ofstream(assets / name) << "info size=0\nnonsense";
    // Cut short after a line, and in the middle of one: each keeps the characters that it holds whole.
    std::ofstream(assets / "short.fnt") << good.substr(0, good.rfind("char "));
    // Ends within the last number, so 25 would read as 2. That character has to be left out, not
    // given a wrong width.
    std::ofstream(assets / "cut.fnt") << good.substr(0, good.rfind("xadvance") + 10);
    // Cut short, a TrueType file still opens, and only some of its glyphs fail.
    std::filesystem::create_directory(assets / "fonts");
    std::filesystem::copy_file(ORLENA_ASSET_DIR "/fonts/fallback.ttf", assets / "fonts/fallback.ttf");
    std::filesystem::copy_file(ORLENA_ASSET_DIR "/fonts/arial.ttf", assets / "cut.ttf");
    std::filesystem::resize_file(assets / "cut.ttf", std::filesystem::file_size(assets / "cut.ttf") / 2);
    forgetMissing();
    Fonts fonts(assets.path());
    const auto measure = [&](const char* name, std::string_view text = "11") {
        return TextLayout(text, fonts.get(name), {.size = 100}).size;
    };

    // Two advances of 25 in a font of size 50 make 100 at size 100, and the line height of 60
    // becomes 120.
    EXPECT_EQ(measure("good.fnt").width, 100);
    EXPECT_FLOAT_EQ(measure("good.fnt").height, 120);
    // A damaged bitmap font has no characters at all, whereas a damaged TrueType file is replaced
    // by the fallback.
    EXPECT_EQ(measure("bad.fnt").width, 0);
    for (const char* name : {"short.fnt", "cut.fnt"}) {
        EXPECT_EQ(measure(name).width, 100) << name;
        EXPECT_EQ(measure(name, "2").width, 0) << name;
    }
    // The fallback stands in for all of a damaged typeface.
    for (const char* name : {"bad.ttf", "cut.ttf"})
        EXPECT_EQ(measure(name, "Az"), measure("fonts/fallback.ttf", "Az")) << name;
    // Further entries are allowed; these five must be among them.
    EXPECT_THAT(missingAssets(), testing::IsSupersetOf({"font bad.fnt", "font bad.ttf", "font cut.fnt",
                                                        "font cut.ttf", "font short.fnt"}));
}

}  // namespace
}  // namespace platform
