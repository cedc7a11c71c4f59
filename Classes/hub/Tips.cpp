/*
 * Sets up a paged lesson for one of two tips and, from the page hook, puts the display that
 * belongs to the current page on it. In tip 2 the timer page stores its elapsed time in a member,
 * which the wave pages after it read.
 */
#include "hub/Tips.h"

#include "hub/ExtraDemos.h"

namespace orlena {

bool Tips::init(int tipNo) {
    this->tipNo = tipNo;
    // The 13 equals the last case in tipNo2, so a page added there needs a higher final page here.
    setLesson({.title = Kavel::createModalTitle("tips", 1),
               .pages = PageTable::ofTips(files(), tipNo),
               .finalPage = tipNo == 1 ? 7 : 13,
               .backdropOpacity = 128});
    return true;
}

void Tips::event() {
    if (tipNo == 1) tipNo1();
    if (tipNo == 2) tipNo2();
}

void Tips::tipNo1() {
    // One picture serves every page.
    if (page == 1 && !allRead) createShow().celebrate("res/tips/1-1.png");
}

void Tips::tipNo2() {
    switch (page) {
        case 1: return createShow().celebrate("res/game/explanation/congra.png");
        case 2: return createShow().createMystery();
        case 3: return showRandomTargets(createShow());
        case 4: return showSpareLives(createShow());
        case 5: return showLostLife(createShow());
        // Pages 8 and 9 use the last time reported here, or 0 if none was.
        case 6: return showRunningTimer(createShow(), [this](float elapsed) { timeElapsed = elapsed; });
        case 7: return showShrinkingLimits(createShow());
        case 8: return showWaveFigures(createShow(), timeElapsed);
        case 9: return showWavePoints(createShow(), timeElapsed);
        case 10: return showGlobes(createShow());
        case 11: return showSampleRanking(createShow());
        case 12: return showRankResult(createShow());
        case 13: return createShow().celebrate("res/extra/goodluck.png");
        default: return;
    }
}

}  // namespace orlena
