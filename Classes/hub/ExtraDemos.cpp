/*
 * Fills small demo panels that explain targets, lives, the timer, wave points, globes and
 * rankings. Helpers at the top build the shared parts, and the show functions place them mostly by
 * shares of the panel's width and height. The timer and points demos draw on one sample wave, so
 * their figures agree when given the same elapsed time. Nothing is kept between calls.
 */
#include "hub/ExtraDemos.h"

#include "data/SampleRanking.h"
#include "framework/Kavel.h"
#include "framework/Widgets.h"
#include "play/Ornaments.h"
#include "play/ScoreCard.h"
#include "play/TimerPlate.h"

namespace orlena {
namespace {

// The sample run, before its wave is cleared.
constexpr int sampleScore = 124;
constexpr int nextRankScore = 180;

// Just the elapsed time varies between demos. Being constexpr, this also gives the time limit at
// compile time.
constexpr WaveClear sampleWave(float elapsed = 0) {
    return {
        .waves = 3, .movesLeft = 10, .timeLimit = 20, .elapsed = elapsed, .magicCount = 4, .answerCount = 6};
}

std::shared_ptr<TimerPlate> createTimerPanel(Demo& demo, double up) {
    constexpr float scale = 0.43F;
    constexpr WaveClear wave = sampleWave();
    // The moves plate lies at z 2 under the timer plate at z 3, and both take the same scale so
    // that they fit together; change them as a pair.
    demo.add(MovesPlate::create(wave.movesLeft),
             {.at = demo.fraction(0.5, up) - Vec2{0, 2.5}, .scale = scale, .z = 2});
    return demo.put(TimerPlate::create(wave.waves, sampleScore, wave.timeLimit), {0.5, up + 0.002},
                    {.scale = scale, .z = 3});
}

void addFigure(Demo& demo, std::string text, float size, Vec2 point) {
    demo.add(label(std::move(text), style::figures(size)), {.at = point, .anchor = Anchor::right, .z = 3});
}

/// A can on its saucer, which stands for a life.
struct Can {
    NodePtr back;
    NodePtr icon;
};

Can createCan(Demo& demo, Vec2 spot) {
    const auto back = demo.put(sprite("res/item/back.png"), spot);
    Demo::popIn(*back, 1);
    return {back, back->add(sprite("res/item/3.png"), {.at = back->centre()})};
}

void createCanFall(Demo& demo, Vec2 spot, double delay) {
    const Can can = createCan(demo, spot);
    // The icon is a child of the saucer, so its landing points are in the saucer's space: 0.4 of
    // the frame's height below the saucer's lower edge, and each one further left, from 0.16 to
    // 0.54 of the frame's width. Holding `can` by reference works because the lambda is used up
    // before this function returns.
    const auto bounce = [&can](double left, double seconds, double height) {
        return act::jumpTo(seconds, can.back->fraction(0.5, 0) - frame::at(left, 0.4), height, 1);
    };
    // After the delay the four bounces take 0.6, 0.5, 0.4 and 0.4 seconds, 1.9 in all.
    can.icon->run(act::sequence(act::delay(delay), bounce(0.16, 0.6, 120), bounce(0.28, 0.5, 160),
                                bounce(0.41, 0.4, 140), bounce(0.54, 0.4, 120)));
}

NodePtr createRank(int place, const SamplePlayer& player) {
    auto row = sprite(fmt::format("res/ranking/{}.png", place));
    const float middle = row->height() / 2;
    // Scores end at x 425, just before the divider at 435, and anchoring them on the right lines
    // up numbers of different lengths.
    const auto write = [&](std::string text, float size, float x, Vec2 anchor) {
        row->add(label(std::move(text), style::heavy(size, ink::cream)),
                 {.at = Vec2{x, middle + 1}, .anchor = anchor, .z = 5});
    };
    row->add(label(std::to_string(place), style::plain(font::number, 34, ink::cream)),
             {.at = Vec2{49.5, middle + 2}, .z = 5});
    write(player.name, 24, 90, Anchor::left);
    write(std::to_string(player.score), 26, 425, Anchor::right);
    write(std::to_string(player.waves), 26, 510, Anchor::right);
    for (const int x : {85, 315, 435}) {
        row->add(rectangle({2, 39}, ink::cream), {.at = Vec2{x, middle}, .opacity = 96});
    }
    return row;
}

std::shared_ptr<Sprite> excerpt(std::string_view picture, const Rect& source) {
    auto piece = sprite(picture);
    piece->setTextureRect(source);
    return piece;
}

}  // namespace

void showRandomTargets(Demo& demo) {
    demo.createArrow("RANDOM", 28);
    // The right half repeats the left, shifted by 0.67: the unknown targets at 0.27 and 0.06 come
    // back as real ones at 0.94 and 0.73. Keep the three lists in step when moving a spot.
    for (const Vec2 spot : {Vec2{0.06, 0.71}, {0.27, 0.3}, {0.73, 0.71}, {0.94, 0.3}}) demo.createTile(spot);
    for (const Vec2 spot : {Vec2{0.27, 0.71}, {0.06, 0.3}}) demo.createTargetUnknown(spot);
    for (const Vec2 spot : {Vec2{0.94, 0.71}, {0.73, 0.3}}) demo.createTarget(spot, Kavel::getRand(1, 16));
}

void showSpareLives(Demo& demo) {
    for (const double across : {0.3, 0.7}) addFlowers(*createCan(demo, {across, 0.5}).back);
}

void showLostLife(Demo& demo) {
    createCan(demo, {0.2, 0.5});
    createCanFall(demo, {0.8, 0.5}, 1);
    demo.createArrow("DOWN", 32);
}

void showRunningTimer(Demo& demo, std::function<void(float)> onTick) {
    constexpr float limit = sampleWave().timeLimit;
    TimerPlate& timer = *createTimerPanel(demo, 0.53);
    // This first call shows the state at zero and has to come before `onTick` is moved into the
    // action below.
    onTick(0);
    // The action runs on the timer it drives, so a plain reference is enough; a shared pointer
    // held in it could keep the timer alive through itself. A progress of 0.25 with the limit of
    // 20 gives 5 seconds elapsed.
    timer.run(act::tween(limit, [&timer, onTick = std::move(onTick)](float progress) {
        const float elapsed = progress * limit;
        timer.setElapsed(elapsed);
        timer.setTimerStage(timerStageAt(elapsed, limit));
        onTick(elapsed);
    }));
}

void showShrinkingLimits(Demo& demo) {
    const auto showLimits = [&demo](double across, int seconds, int moves) {
        demo.put(label(fmt::format("{}s", seconds), style::figures(36)), {across, 0.72});
        demo.put(label(std::to_string(moves), style::figures(36)), {across, 0.48});
    };
    demo.createArrow("DOWN", 32, {0.3, 0.33});
    demo.createArrow("DOWN", 32, {0.7, 0.33});
    showLimits(0.1, 30, 20);
    showLimits(0.5, 20, 15);
    showLimits(0.9, 10, 10);
}

void showWaveFigures(Demo& demo, float elapsed) {
    const auto timer = createTimerPanel(demo, 0.33);
    timer->setElapsed(elapsed);
    timer->add(selectionRing(), {.at = timer->fraction(0.165, 0.32), .scale = 0.9, .z = 3});
    timer->add(selectionRing(), {.at = timer->fraction(0.56, 0.43), .z = 3});
    timer->add(selectionRing(), {.at = timer->fraction(0.205, 0.86), .z = 3});
    demo.put(nudgingArrow(0.6, 1, 1.2F, "res/game/explanation/arrow2.png"), {0.21, 0.48},
             {.anchor = Anchor::bottomLeft});

    // The plate above and the figures here take the same elapsed time, so the two sides match.
    const WaveClear wave = sampleWave(elapsed);
    demo.put(excerpt("res/extra/score.png", {{0, 0}, {690, 200}}), {0.78, 0.71}, {.scale = 0.5, .z = 3});
    addFigure(demo, std::to_string(wave.waves), 28, demo.fraction(0.99, 0.85));
    addFigure(demo, std::to_string(wave.secondsLeft()), 28, demo.fraction(0.99, 0.71));
    addFigure(demo, std::to_string(wave.movesLeft), 28, demo.fraction(0.99, 0.57));
}

void showWavePoints(Demo& demo, float elapsed) {
    const WaveClear wave = sampleWave(elapsed);
    const int score = sampleScore + wave.points();
    demo.put(excerpt("res/extra/score.png", {{0, 210}, {690, 380}}), {0.5, 0.5}, {.scale = 0.5});
    addMultiplier(demo, wave.timeMultiplier(), demo.fraction(0.56, 0.78));
    addMultiplier(demo, wave.magicMultiplier(), demo.fraction(0.74, 0.78));
    addFigure(demo, std::to_string(wave.points()), 32, demo.fraction(0.71, 0.57) - Vec2{0, 2});
    addFigure(demo, std::to_string(score), 32, demo.fraction(0.81, 0.35) - Vec2{0, 2});
    // With 30 points the score is 154 and 26 are still missing. At exactly 180 the text changes to
    // RANK UP, so the figure shown is never zero or negative.
    addFigure(demo, score < nextRankScore ? std::to_string(nextRankScore - score) : "RANK UP", 26,
              demo.fraction(0.81, 0.192));
}

void showGlobes(Demo& demo) {
    demo.put(sprite("res/extra/world/1.png"), {0.18, 0.5}, {.scale = 0.5});
    demo.put(sprite("res/extra/world/2.png"), {0.5, 0.5}, {.scale = 0.5});
    demo.put(sprite("res/extra/world/3.png"), {0.82, 0.5}, {.scale = 0.5});
}

void showSampleRanking(Demo& demo) {
    int place = 0;
    for (const SamplePlayer& player : rankSelect(loadSampleRanking(files()), Kavel::getRand)) {
        // The spot is worked out before `place` goes up, so places 1, 2 and 3 stand at 0.8, 0.5
        // and 0.2. A fourth would be at -0.1, below the panel.
        const Vec2 spot{0.5, 0.8 - 0.3 * place};
        demo.put(createRank(++place, player), spot, {.z = 5});
    }
}

void showRankResult(Demo& demo) {
    constexpr int rankThen = 12;
    constexpr int rankNow = 150;
    demo.put(excerpt("res/extra/result.png", {{0, 0}, {720, 170}}), {0.53, 0.72}, {.scale = 0.7});
    demo.put(label(std::to_string(rankThen), style::rank), {0.86, 0.74}, {.anchor = Anchor::right});
    demo.put(rankStrip(rankThen, rankNow), {0.5, 0.35}, {.z = 1});
    demo.put(label("プレイ時のランキングと\n現在のランキングが表示されます",
                   style::heavy(26, ink::brown).leading(30)),
             {0.5, 0.11});
}

}  // namespace orlena
