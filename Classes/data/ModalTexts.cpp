/*
 * Turns the modal text table into dialog texts, skipping a row that lacks one of the four keys; a
 * key with an empty value still counts as present.
 */
#include "data/ModalTexts.h"

namespace orlena {

std::vector<ModalText> loadModalTexts(platform::Files& files) {
    std::vector<ModalText> texts;
    for (const platform::Value& row : files.table("res/dialog/modal.plist")) {
        if (!row.has("category") || !row.has("no") || !row.has("title") || !row.has("str")) continue;
        texts.push_back(
            {row["category"].asString(), row["no"].asInt(), row["title"].asString(), row["str"].asString()});
    }
    return texts;
}

}  // namespace orlena
