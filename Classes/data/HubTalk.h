#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orlena {

/// Something a character says in the home room.
struct HubTalkLine {
    static constexpr float usualSeconds = 3;

    int no = 0;
    std::string text;
    /// The progress number from which it may be said.
    int story = 0;
    int face = 0;
    /// 0 for none.
    int voice = 0;
    float seconds = usualSeconds;
};

/// A character's lines that have a text, in file order.
std::vector<HubTalkLine> loadHubTalk(platform::Files& files, int character);

}  // namespace orlena
