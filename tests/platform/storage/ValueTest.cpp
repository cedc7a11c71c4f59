/*
 * Checks the conversions of Value and the property list text that values are stored as. A table
 * drives the conversions, with one row per input and the result expected from each accessor. The
 * property list tests format a value and parse it back, then feed the parser texts that are cut
 * short or nested very deeply, which it has to reject without crashing.
 */
#include "platform/storage/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/storage/PropertyList.h"

namespace platform {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(Value, ConvertsBetweenTextsAndNumbers) {
    struct Case {
        Value value;
        int integer;
        float real;
        bool flag;
        std::string text;
    };
    // Numbers lose their fraction towards zero (-2.75 gives -2) and stop at the limits of the
    // target type: 2 to the 40th gives INT_MAX. A text counts as far as it starts with a decimal
    // number, so "-1.5x" gives -1.5 and "0x10" gives 0. As flags, "0" and "false" are false, while
    // the empty text is true and differs in this from a null value.
    for (const auto& [value, integer, real, flag, text] : std::vector<Case>{
             {Value(), 0, 0, false, ""},
             {true, 1, 1, true, "true"},
             {-2.75, -2, -2.75F, true, "-2.75"},
             {std::int64_t{1} << 40, INT_MAX, 0x1p40F, true, "1099511627776"},
             {-1e300, INT_MIN, std::numeric_limits<float>::lowest(), true, "-1e+300"},
             {"012", 12, 12, true, "012"},
             {"-1.5x", -1, -1.5F, true, "-1.5x"},
             {"0x10", 0, 0, true, "0x10"},
             {"nan", 0, 0, true, "nan"},
             {"", 0, 0, true, ""},
             {"0", 0, 0, false, "0"},
             {"false", 0, 0, false, "false"},
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(value.asInt(), integer);
        EXPECT_EQ(value.asFloat(), real);
        EXPECT_EQ(value.asBool(), flag);
        EXPECT_EQ(value.asString(), text);
    }
    // 2 to the 63rd is one more than INT64_MAX.
    EXPECT_EQ(Value(0x1p63).asInt64(), INT64_MAX);
    EXPECT_EQ(Value(NAN).asInt64(), 0);
    // Looking into something that is not a dictionary gives null, which can be looked into again.
    EXPECT_TRUE(Value(7)["no"]["deeper"].isNull());
}

TEST(PropertyList, KeepsEveryKindOfValueAndRejectsAnyCutShort) {
    const Value value =
        Array{Dictionary{{"<&>", " 森 & <魔女>\n\"二行目\" "}, {"empty", ""}, {"none", Array()}},
              INT64_MIN,
              INT64_MAX,
              -1,
              0.1,
              false,
              Dictionary()};
    const std::string xml = formatPropertyList(value);
    EXPECT_EQ(parsePropertyList(xml), value);
    EXPECT_NE(xml.find("<integer>-1</integer>"), std::string::npos);

    // Stops before the last closing tag of the outer array, so in each of these prefixes that
    // array is still open.
    for (std::size_t length = 0; length < xml.rfind("</array>"); ++length) {
        EXPECT_FALSE(parsePropertyList(xml.substr(0, length))) << xml.substr(0, length);
    }
}

TEST(PropertyList, SurvivesDeepNesting) {
    // A parser that called itself once per level could run out of stack at the larger depths. Even
    // 100 levels are refused when properly closed.
    for (const int depth : {100, 30'000, 500'000}) {
        // The closing tag inside the comment must not count as one.
        for (const char* opening : {"<array>", "<array><!-- </array> -->"}) {
            const std::string unclosed = "<plist>" + repeated(opening, depth);
            EXPECT_FALSE(parsePropertyList(unclosed));
            EXPECT_FALSE(parsePropertyList(unclosed + repeated("</array>", depth) + "</plist>"));
        }
    }
}

}  // namespace
}  // namespace platform
