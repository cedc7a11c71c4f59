#include "play/Explanation.h"

#include "framework/Widgets.h"

namespace orlena {
namespace {

using enum Demo::Entrance;

int finalPageOf(int set) {
    if (set == 1 || set == 2) return 5;
    return set == 3 ? 6 : 0;
}

/// A place in the square of four cells that most examples are made of.
struct Corner {
    float before;  ///< across, left of the arrow
    float after;   ///< and right of it
    float up;
};
constexpr Corner topLeft{0.06F, 0.73F, 0.71F};
constexpr Corner topRight{0.27F, 0.94F, 0.71F};
constexpr Corner bottomLeft{0.06F, 0.73F, 0.3F};
constexpr Corner bottomRight{0.27F, 0.94F, 0.3F};
// An example of only two cells keeps them level with the arrow.
constexpr Corner middleLeft{0.06F, 0.73F, 0.5F};
constexpr Corner middleRight{0.27F, 0.94F, 0.5F};

/// One cell of an example, with its number.
struct Piece {
    Corner corner;
    int number;
};

/// Shows the targets twice: among empty cells, and counted down by the numbers that leap onto those cells.
void showSum(Demo& demo, std::string word, float wordSize, std::initializer_list<Piece> targets,
             std::initializer_list<Piece> numbers) {
    demo.createArrow(std::move(word), wordSize);
    int sum = 0;
    for (const auto& [corner, number] : numbers) {
        demo.createTile({corner.before, corner.up});
        demo.createTile({corner.after, corner.up}, number, popping);
        sum += number;
    }
    for (const auto& [corner, number] : targets) {
        demo.createTarget({corner.before, corner.up}, number);
        demo.createTarget({corner.after, corner.up}, number - sum, popping);
    }
}

/// A number pad to try out, on which the numbers up to `count` can be chosen.
void createTouchPanel(Demo& demo, int count, Vec2 shift) {
    constexpr float keyScale = 0.55F;
    constexpr float eraserRingScale = 0.9F;
    // From the stage's lower right corner: the eraser, then 1 to 3.
    constexpr std::array<Vec2, 4> keys{{{-70, 70}, {-168, 60}, {-146, 146}, {-60, 168}}};
    const Vec2 origin = demo.fraction(1 + shift.x, shift.y);

    const auto ring = demo.add(selectionRing(), {.at = origin + keys.at(count), .scale = keyScale, .z = 3});
    const auto pad = demo.add(menu(), {.at = Vec2{}, .z = 2});
    for (int number = 0; number < std::ssize(keys); ++number) {
        const bool usable = number <= count;
        const auto choose = [ring, number, usable](Button& key) {
            if (!usable) return;
            XTLayer::buttonMotion(key, keyScale, SeCue::CLICK1);
            ring->run(MoveKavel::moveTouch(0.12, key.position(), number == 0 ? eraserRingScale : keyScale));
        };
        pad->add(button(fmt::format("res/game/select{}.png", number), choose),
                 {.at = origin + keys.at(number), .scale = keyScale, .opacity = usable ? 255 : 64});
    }
}

/// The number pad before and after it has gained `number`.
void showNewNumber(Demo& demo, int number) {
    demo.createArrow("CHANGE", 30, {0.5, 0.3});
    createTouchPanel(demo, number - 1, {-0.62, 0.05});
    createTouchPanel(demo, number, {0.08, 0.05});
}

/// Three targets that share their neighbours.
void showWideBoard(Demo& demo) {
    constexpr std::array columns{0.14, 0.32, 0.5, 0.68, 0.86};
    constexpr std::array targets{12, 0, 24, 0, 15};
    demo.setCellScale(0.43F);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        demo.createTile({columns[i], 0.85});
        if (targets[i] == 0) {
            demo.createTile({columns[i], 0.49});
        } else {
            demo.createTarget({columns[i], 0.49}, targets[i]);
        }
        demo.createTile({columns[i], 0.14});
    }
}

}  // namespace

bool Explanation::init(int set) {
    explanationSet = set;
    setLesson({.title = Kavel::createModalTitle("explanation", 1),
               .pages = PageTable::ofExplanation(files(), set),
               .finalPage = finalPageOf(set),
               .tileSet = set,
               .backdropOpacity = 64});
    return true;
}

void Explanation::event() {
    if (explanationSet == 1) explainPlacing();
    if (explanationSet == 2) explainTwos();
    if (explanationSet == 3) explainThrees();
}

void Explanation::explainPlacing() {
    switch (page) {
        case 1:
            createShow().createArrow("TAP", 36);
            demo().setCellScale(0.6F);
            return demo().createTile({0.2, 0.5});
        case 2: return demo().createTile({0.8, 0.5}, 1, popping);
        case 3: return showSum(createShow(), "DOWN", 34, {{middleRight, 2}}, {{middleLeft, 1}});
        case 4: return showSum(createShow(), "ZERO", 30, {{topRight, 2}}, {{topLeft, 1}, {bottomRight, 1}});
        case 5:
            return showSum(createShow(), "CLEAR", 32, {{topRight, 2}, {bottomLeft, 2}},
                           {{topLeft, 1}, {bottomRight, 1}});
        default: return;
    }
}

void Explanation::explainTwos() {
    switch (page) {
        case 1: return createShow().celebrate("res/game/explanation/congra.png");
        case 2: return createShow().createMystery();
        case 3: return showSum(createShow(), "PUT", 30, {{topRight, 4}}, {{topLeft, 2}, {bottomRight, 2}});
        case 4: return showNewNumber(createShow(), 2);
        case 5:
            return showSum(createShow(), "CLEAR", 32, {{topRight, 5}},
                           {{topLeft, 2}, {bottomLeft, 2}, {bottomRight, 1}});
        default: return;
    }
}

void Explanation::explainThrees() {
    switch (page) {
        case 1: return createShow().celebrate("res/game/explanation/congra.png");
        case 2: return createShow().createMystery();
        case 3: return showSum(createShow(), "PUT", 30, {{topRight, 6}}, {{topLeft, 3}, {bottomRight, 3}});
        case 4: return showNewNumber(createShow(), 3);
        case 5: return showWideBoard(createShow());
        case 6:
            return showSum(createShow(), "CLEAR", 32, {{topRight, 8}},
                           {{topLeft, 3}, {bottomLeft, 3}, {bottomRight, 2}});
        default: return;
    }
}

}  // namespace orlena
