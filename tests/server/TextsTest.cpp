/*
 * Covers text that is not valid UTF-8, first in the repairing function alone, against a table of
 * byte strings, then in whole answers to clients. For the second part both players finish a run
 * and one founds an alliance, because the SQL that plants the broken bytes can only change rows
 * that exist.
 */
#include "server/Utf8.h"
#include "tests/server/ServerFixture.h"

namespace {

TEST(Utf8, ReplacesEachSequenceThatIsNotValidWithOneReplacementCharacter) {
    // A cut-off start of a character counts as one sequence, so E3 81 gives one mark. Bytes that
    // cannot begin or go on with a valid character count singly, so C0 AF E0 80 AF gives five.
    for (const auto& [text, sent] : std::vector<std::pair<std::string, std::string>>{
             {"", ""},
             {"森の奥 😀 ÿ", "森の奥 😀 ÿ"},
             {"a\xFF"
              "b",
              "a�b"},
             {"\x80\xBF", "��"},  // continuations alone
             {"\xE3\x81", "�"},   // cut short at the end
             {"\xE3\x81"
              "a\xE3",
              "�a�"},                            // cut short before a character
             {"\xC0\xAF\xE0\x80\xAF", "�����"},  // overlong forms
             {"\xED\xA0\x80", "���"},            // a surrogate
             {"\xF4\x90\x80\x80\xF8", "�����"},  // beyond U+10FFFF
             {"\xF0\x9F\x98"
              "x",
              "�x"},
         }) {
        EXPECT_EQ(orlena::server::validUtf8(text), sent) << testing::PrintToString(text);
    }
}

class StoredTexts : public ServerFixture {};

TEST_F(StoredTexts, ThatAreNotUtf8CostTheirOwnCharactersAndNoMore) {
    ann.finishRun(300);
    bob.finishRun(200);
    ASSERT_EQ(ann.ask("setAlliance", {{"name", "森"}, {"comment", "hi"}, {"pass", ""}}).status, 200);
    // As an operator's terminal in another encoding would write them.
    openDatabase().exec(
        "UPDATE players SET name = CAST(X'61FF62' AS TEXT) WHERE id = 1;"
        "UPDATE alliances SET comment = CAST(X'E38261' AS TEXT)");

    // The name 61 FF 62 keeps its a and b around one mark. In the comment E3 82 61 the first two
    // bytes become one mark and the a survives.
    EXPECT_EQ(bob.ask("getRanking", {{"serial", "500"}}).body,
              R"([{"name":"a�b","player":1,"score":300,"waves":1},)"
              R"({"name":"bob","player":2,"score":200,"waves":1}])");
    EXPECT_EQ(bob.ask("getAlliance").body,
              R"([{"comment":"�a","icon":1,"id":1,"name":"森","owner":"a�b","passkey":0,"vol":1}])");
    EXPECT_EQ(ann.ask("getPlayerAlliance").body,
              R"([{"alliance":1,"author":1,"comment":"�a","name":"森","passkey":0,"vol":1}])");
}

}  // namespace
