/*
 * Lists the lines of a story read so far on a scrolling panel, with a button that closes it. The
 * story and line numbers must be stored before the screen is built, since the list is filled from
 * them during init. The script is loaded again here, so the log needs nothing from the story scene
 * but those two numbers.
 */
#include "story/NovelLog.h"

#include "framework/Widgets.h"

namespace orlena {
namespace {

constexpr Size rowSize{480, 140};

void addRow(ListView& list, const StoryLine& line, bool last) {
    constexpr TextStyle speakerStyle = style::medium(22, ink::ivory).outlined(ink::brownOutline, 1);
    const NodePtr row = list.addRow(rowSize.height)->add(container(rowSize), {.at = Vec2{290, 80}});
    if (!line.name.empty()) {
        row->add(label(fmt::format("【{}】", line.name), speakerStyle),
                 {.at = Vec2{30, 130}, .anchor = Anchor::topLeft});
    }
    row->add(label(line.text, NovelLog::textStyle), {.at = Vec2{240, 60}});
    if (!last) row->add(platform::line({30, 10}, {450, 10}, 2, ink::ivory), {.opacity = 64});
}

}  // namespace

bool NovelLog::init(int storyNo, int lineNo) {
    this->storyNo = storyNo;
    this->lineNo = lineNo;
    titleShow();
    return true;
}

void NovelLog::titleShow() {
    addBackdrop(160);
    const auto panel = add(sprite("res/novel/log_frame.png"), {.at = frame::centre, .z = 2, .cascade = true});
    panel->add(scrollTrack(731), {.at = Vec2{panel->width() - 62, 382.5}});
    addLines(*panel->add(listOfRows({540, 754}, style::trackBar({22, 20})), {.at = Vec2{0, 6}}));

    const auto leave = [this](Button& sender) {
        buttonMotion(sender, 1, SeCue::ORGEL2);
        close(0.2);
    };
    add(button("res/novel/cancel.png", leave), {.at = frame::at(0.86, 0.84), .scale = 0.6, .z = 3});
}

void NovelLog::addLines(ListView& list) const {
    std::vector<StoryLine> lines = StoryScript::load(files(), storyNo).lines();
    std::erase_if(lines, [this](const StoryLine& line) { return line.text.empty() || line.no > lineNo; });
    // Compares addresses rather than contents, so a last line that repeats an earlier one is still
    // recognised. This needs the loop to go by reference, after the erasing is done.
    for (const StoryLine& line : lines) addRow(list, line, &line == &lines.back());
}

}  // namespace orlena
