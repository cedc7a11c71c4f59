/*
 * Reads the small tables behind the hub's rooms. Searches by number go through rowOf, whose empty
 * value for a missing row lets the loaders read fields without a check of their own.
 */
#include "data/HubTexts.h"

#include "data/Rows.h"

namespace orlena {

using platform::Value;

namespace {

/// The last row with that number, of that category if the table has categories.
Value rowOf(const platform::Array& table, int no, int category = 0) {
    const Value* found = findLast(table, [=](const Value& row) {
        // Category 0 turns the category test off. LibraryCategory starts at 1, so its values never
        // do so by accident.
        return row["no"].asInt() == no && (category == 0 || row["category"].asInt() == category);
    });
    return found != nullptr ? *found : Value();
}

}  // namespace

std::string loadCharacterName(platform::Files& files, int character) {
    return rowOf(files.table("res/chara/list.plist"), character)["name"].asString();
}

std::string loadLibraryTitle(platform::Files& files, LibraryCategory category, int no) {
    // The enum's numbers are compared with the table's category column, so they cannot be changed
    // without changing the table.
    return rowOf(files.table("res/library/title.plist"), no, static_cast<int>(category))["title"].asString();
}

std::vector<GlossaryEntry> loadGlossary(platform::Files& files) {
    auto entries = readRows(files.table("res/library/glossary.plist"), [](const Value& row) {
        return GlossaryEntry{row["title"].asString(), row["explanation"].asString(), row["linage"].asInt()};
    });
    std::erase_if(entries, [](const GlossaryEntry& entry) { return entry.term.empty(); });
    return entries;
}

ShopItem loadShopItem(platform::Files& files, int no) {
    const Value row = rowOf(files.table("res/item/list.plist"), no);
    // The number comes from the argument and is therefore set even when the row is missing. Price
    // and priceText read the same field, so the figure shown and the figure used stay together.
    return {.no = no,
            .frame = row["frame"].asInt(),
            .picture = row["pic"].asInt(),
            .price = row["str"].asInt(),
            .priceText = row["str"].asString(),
            .title = row["title"].asString(),
            .explanation = row["explanation"].asString(),
            .question = row["pop"].asString()};
}

}  // namespace orlena
