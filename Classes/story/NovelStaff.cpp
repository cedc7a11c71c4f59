// The staff list. No script calls for it: the credits that players see are in the options room.

#include "framework/Credit.h"
#include "platform/audio/Audio.h"
#include "story/Novel.h"

namespace orlena {

void Novel::createList() {
    staffList = add(listOfRows({frame::width, 600}), {.at = frame::at(0, 0.3)});
    for (const char* role : {"Game Producer", "UI Design & Story", "Character Design", "Stage Design"}) {
        createSetData(fmt::format("{}\n{}", role, Credit::maintainers));
    }
    createSetData(std::string(Audio::notice()));
}

void Novel::createSetData(std::string text) {
    constexpr Color blue{0, 0, 255};
    const NodePtr row = staffList->addRow(120);
    row->add(rectangle(row->size(), blue), {.at = row->centre(), .opacity = 64});
    row->add(label(std::move(text), style::plain(font::arial, 22)), {.at = row->centre()});
}

}  // namespace orlena
