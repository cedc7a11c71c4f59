#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orlena {

/// Something rezu says in the corner of the play screen.
struct TalkLine {
    int voice = 0;
    std::string text;
    int face = 0;
};

std::vector<TalkLine> loadTalkLines(platform::Files& files);
/// Empty when the table lacks it.
TalkLine findTalkLine(platform::Files& files, int voice);

/// One line of a tutorial's narration.
struct TutorialLine {
    int no = 0;
    std::string name;
    std::string text;
    int voice = 0;
};

/// The lines that have a number, in file order.
std::vector<TutorialLine> loadTutorialLines(platform::Files& files, int tutorial);
/// Empty when there is none with that number.
TutorialLine findTutorialLine(const std::vector<TutorialLine>& lines, int no);

}  // namespace orlena
