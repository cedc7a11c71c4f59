/*
 * Builds the result cards for a cleared wave and for a whole run. Both start from `blankCard`,
 * whose captions are one picture, so the fractions given for the figures have to match the rows
 * drawn in it. The cards are returned without a parent, already carrying their place and depth,
 * and the caller adds them to a scene.
 */
#include "play/ScoreCard.h"

#include "framework/MoveKavel.h"
#include "framework/Styles.h"
#include "platform/scene/FlowerBurst.h"

namespace orlena {
namespace {

constexpr TextStyle bare(float size) {
    return style::plain(font::number, size, ink::beige).spaced(3);
}

/// `captions` is a picture of all the words that stand beside the figures.
NodePtr blankCard(std::string title, std::string_view captions) {
    const auto card = sprite("res/config/frame.png");
    card->set({.at = frame::at(0.5, 0.49), .z = 12});
    card->add(sprite(captions), {.at = card->fraction(0.5, 0.42), .scale = 0.5});
    card->add(label(std::move(title), bare(40).spaced(0)), {.at = card->fraction(0.5, 0.91)});
    return card;
}

template <class Value>
void addFigure(Node& card, const Value& value, const TextStyle& style, Vec2 point,
               Vec2 anchor = Anchor::right) {
    // The anchor is on the right unless the caller says otherwise, so longer numbers grow to the
    // left and the column keeps its edge.
    card.add(label(fmt::format("{}", value), style), {.at = point, .anchor = anchor});
}

std::string rankNote(std::int64_t score, const Standing& standing) {
    // A rank below 1 means that no standing is known, so no distance can be given either.
    if (standing.rankNo < 1) return "????";
    // With the next rank at 1200, a score of 1150 shows 50. From 1200 on nothing is missing, and
    // the words replace a zero or negative distance.
    return standing.nextRankScore > score ? std::to_string(standing.nextRankScore - score) : "RANK UP";
}

/// A long score shrinks, and moves right, to stay clear of the record mark.
void addRunScore(Node& card, std::int64_t score, double up) {
    struct Fit {
        float size;
        double right;
    };
    constexpr std::array<Fit, 4> fits{{{32, 0.94}, {25, 0.952}, {22, 0.956}, {19, 0.96}}};
    // The length is held between 4 and 7 before 4 is taken off, so the index stays inside the
    // table: 950 uses the first fit, 12345 the second, and eight digits still use the last.
    const Fit fit = fits[std::clamp<size_t>(std::to_string(score).size(), 4, 7) - 4];
    addFigure(card, score, style::figures(fit.size), card.fraction(fit.right, up));
}

void addRecordMark(Node& card, double up) {
    constexpr float scale = 0.7F;
    const auto mark =
        card.add(sprite("res/extra/newrecord.png"), {.at = card.fraction(0.61, up), .scale = scale});
    // The burst is a child of the mark and lies behind it, so it follows the jump below.
    mark->add(flowerBurst(100, 30, 10), {.at = mark->centre(), .z = -1});
    // The jump is given the mark's resting position and scale, so the mark must have been placed
    // first.
    mark->run(MoveKavel::newJump(mark->position(), scale));
}

}  // namespace

void addMultiplier(Node& card, float multiplier, Vec2 point) {
    const MultiplierDigits digits = digitsOf(multiplier);
    // `point` is the seam between two pictures: the whole part ends there, and the tenth begins 3
    // units further left, so that they close up. With 1 and 5 as the digits the pictures are 1.png
    // and d5.png.
    card.add(sprite(fmt::format("res/extra/num/{}.png", digits.whole)),
             {.at = point, .anchor = Anchor::right, .scale = 0.5});
    card.add(sprite(fmt::format("res/extra/num/d{}.png", digits.tenth)),
             {.at = point - Vec2{3, 0}, .anchor = Anchor::left, .scale = 0.5});
}

NodePtr waveCard(const WaveClear& wave, std::int64_t score, const Standing& standing) {
    const NodePtr card = blankCard("SCORE", "res/extra/score.png");
    addFigure(*card, wave.waves, style::figures(28), card->fraction(0.84, 0.757));
    addFigure(*card, wave.secondsLeft(), style::figures(28), card->fraction(0.84, 0.668));
    addFigure(*card, wave.movesLeft, style::figures(28), card->fraction(0.84, 0.579));
    addMultiplier(*card, wave.timeMultiplier(), card->fraction(0.57, 0.464));
    addMultiplier(*card, wave.magicMultiplier(), card->fraction(0.78, 0.464));
    addFigure(*card, wave.points(), bare(32), card->fraction(0.71, 0.331) - Vec2{0, 2});
    // The run's score is passed in and shown as it is; the wave's points above are not added to it
    // here.
    addFigure(*card, score, style::figures(32), card->fraction(0.91, 0.192) - Vec2{0, 2});
    addFigure(*card, rankNote(score, standing), style::figures(26), card->fraction(0.91, 0.092));
    return card;
}

NodePtr runCard(const RunSummary& summary) {
    // The rows are named because a figure and its record mark share them, and must stay level if
    // either is moved.
    constexpr double wavesRow = 0.482;
    constexpr double scoreRow = 0.362;
    const NodePtr card = blankCard("RESULT", "res/extra/result.png");
    addFigure(*card, summary.rank, style::rank, card->fraction(0.87, 0.684));
    addFigure(*card, summary.run.waves, style::figures(32), card->fraction(0.84, wavesRow), Anchor::centre);
    addRunScore(*card, summary.run.score, scoreRow);
    addFigure(*card, summary.bestScore, bare(32), card->fraction(0.94, 0.224));
    addFigure(*card, summary.localRank, style::figures(32), card->fraction(0.94, 0.086));
    // The two records are independent, so a card can carry both marks, one, or none.
    if (summary.mostWaves) addRecordMark(*card, wavesRow);
    if (summary.highestScore) addRecordMark(*card, scoreRow);
    return card;
}

}  // namespace orlena
