#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

// The small tables of the hub's rooms. What a table lacks reads as empty.

namespace orlena {

std::string loadCharacterName(platform::Files& files, int character);

enum class LibraryCategory { tutorial = 1, story = 2 };
std::string loadLibraryTitle(platform::Files& files, LibraryCategory category, int no);

struct GlossaryEntry {
    std::string term;
    std::string explanation;
    /// How many lines the explanation takes.
    int lineCount = 0;
};
/// The entries that have a term, in file order.
std::vector<GlossaryEntry> loadGlossary(platform::Files& files);

/// What a row of the shop shows.
struct ShopItem {
    static constexpr int coinFrame = 1;
    static constexpr int videoFrame = 2;

    int no = 0;
    int frame = 0;
    int picture = 0;
    int price = 0;
    std::string priceText;
    std::string title;
    std::string explanation;
    /// What the shop asks before it trades.
    std::string question;
};
ShopItem loadShopItem(platform::Files& files, int no);

}  // namespace orlena
