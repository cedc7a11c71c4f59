/*
 * Shows the ranking of one extra kind in a frame that `createShow` builds for both modes. The
 * local mode reads `ExtraRecords` and fills the list at once; the online mode puts up a loading
 * overlay and fills it when the reply comes. Both create `rankList` before they call `addPlate`,
 * which needs it, and both number the rows from 1 in the order in which they get them, without
 * sorting. The online mode ends with a separate plate for the best run on this device.
 */
#include "online/Ranking.h"

#include "data/ExtraRecords.h"
#include "online/Controls.h"

namespace orlena {
namespace {

constexpr int textZ = 5;
constexpr float listWidth = 560;
constexpr float listTop = 920;
/// Puts the scroll bar in its track.
constexpr float barInset = 5.5F;
// The middle of the place column. A number at most 56 wide spans 21.5 to 77.5 and so stays clear
// of the separator at 85.
constexpr float placeX = 49.5F;

std::string titleOf(ExtraKind kind, bool online) {
    // Size 6 with `difficult` 1 and `special` 0 gives "dirov 6x6 難関", and online a second line
    // follows.
    return fmt::format("dirov {0}x{0}{1}{2}{3}", kind.size, kind.difficult == 1 ? " 難関" : "",
                       kind.special == 1 ? " 特殊" : "", online ? "\n異世界ランキング" : "");
}

/// "2026.03.07" without its century.
std::string shortDate(const std::string& day) {
    // Takes eight characters from the third on, so "2026.03.07" becomes "26.03.07". The length
    // test keeps `substr` from throwing on a text of fewer than two characters.
    return day.size() < 3 ? "" : day.substr(2, 8);
}

/// Writes into a column of a plate that has `room` for it.
void write(Node& plate, std::string text, float size, float x, Vec2 anchor, float room) {
    plate.add(fittedLabel(std::move(text), style::heavy(size, ink::cream), room),
              {.at = Vec2{x, plate.height() / 2 + 1}, .anchor = anchor, .z = textZ});
}

void writePlace(Node& plate, int number, const TextStyle& style) {
    plate.add(fittedLabel(std::to_string(number), style, 56),
              {.at = Vec2{placeX, plate.height() / 2 + 2}, .z = textZ});
}

void separateColumns(Node& plate, std::initializer_list<float> edges) {
    for (const float x : edges) {
        plate.add(rectangle({2, 39}, ink::cream), {.at = Vec2{x, plate.height() / 2}, .opacity = 96});
    }
}

}  // namespace

bool Ranking::init(int size, int difficult, int special, bool online) {
    kind_ = {size, difficult, special};
    onlineMode = online;
    createShow();
    return true;
}

void Ranking::dataStr(Label& text, Vec2 position, int align) {
    // Halving `align` gives the horizontal anchor: 0, 0.5 or 1. With another value the label keeps
    // the anchor that it has.
    if (align >= 0 && align <= 2) text.setAnchor({0.5 * align, 0.5});
    text.setPosition(position);
    text.setStyle(text.style().colored(ink::cream));
}

void Ranking::createShow() {
    addBackdrop(128);
    frameSprite = add(sprite("res/ranking/frame.png"), {.at = frame::centre + Vec2{0, 30}, .cascade = true});
    frameSprite->add(label(titleOf(kind_, onlineMode), style::heavy(32, ink::sand).leading(31)),
                     {.at = frameSprite->fraction(0.5, 0.968), .z = textZ});
    add(backButton([this] { close(0.2); }), {.at = Vec2{frame::centre.x, 36}});

    if (!onlineMode) return createLocal();
    // Set before the request goes out, because the reply's handler ends this overlay.
    loadOverlay = add(Load::create(), {.at = Vec2{}, .z = 50});
    getRanking();
}

NodePtr Ranking::addPlate(int number, float rowHeight) {
    // Places 1 to 3 have pictures of their own, and from the fourth on `std::min` keeps choosing
    // 4.png.
    constexpr int plainPlate = 4;  // after gold, silver and bronze
    return rankList->addRow(rowHeight)->add(
        sprite(fmt::format("res/ranking/{}.png", std::min(number, plainPlate))),
        {.at = Vec2{268, 39}, .cascade = true});
}

void Ranking::createLocal() {
    for (const auto& [caption, across] :
         {std::pair{"RANK", 0.11}, {"SCORE", 0.31}, {"WAVES", 0.55}, {"DATE", 0.78}}) {
        frameSprite->add(label(caption, style::plain(font::number, 18, {78, 40, 11})),
                         {.at = frameSprite->fraction(across, 0.9), .z = textZ});
    }
    frameSprite->add(scrollTrack(848), {.at = frameSprite->fraction(1, 0.5) - Vec2{20.5, 62}});
    // From 7.8 the list reaches up to 919.8, just under the rule at `listTop`.
    rankList =
        frameSprite->add(listOfRows({listWidth, 912}, style::trackBar({barInset, 40})), {.at = Vec2{5, 7.8}});
    addRule(*frameSprite, listTop);

    const ExtraRecords records(files(), bridgeData->saveDir, kind_);
    // Equal scores still get successive places, and without records the list stays empty.
    for (int number = 1; const ExtraRecord& record : records.all()) {
        localRank(number++, record.score, record.waves, shortDate(record.day));
    }
}

void Ranking::localRank(int number, std::int64_t score, int waves, std::string date) {
    const NodePtr plate = addPlate(number, 76);
    writePlace(*plate, number, style::heavy(28, ink::cream));
    // Each room ends short of a separator. The score reaches left from 240 to 92 at most, past the
    // line at 85; the waves from 345 to 257, past 250; and the date, centred on 440, to 366, past
    // 360.
    write(*plate, std::to_string(score), 28, 240, Anchor::right, 148);
    write(*plate, std::to_string(waves), 28, 345, Anchor::right, 88);
    write(*plate, std::move(date), 28, 440, Anchor::centre, 148);
    separateColumns(*plate, {85, 250, 360});
}

void Ranking::getRanking() {
    post(endpoint::getRanking, {{"serial", kind_.serial()}}, [this](const Reply& reply) {
        // A ranking without entries still counts as a reply, so its empty list and the player's
        // best are shown. An unusable reply leaves the frame without either.
        if (const auto entries = entriesOf(reply)) {
            createOnline(*entries);
            bestScore();
        }
        // Outside the condition, so that the overlay also ends after an unusable reply.
        loadOverlay->endLoad();
    });
}

std::optional<std::vector<Ranking::Entry>> Ranking::entriesOf(const Reply& reply) {
    if (reply.objects() == nullptr) return std::nullopt;
    std::vector<Entry> entries;
    for (const Value& row : *reply.objects()) {
        const auto player = int64In(row, "player");
        const auto name = textIn(row, "name");
        const auto score = int64In(row, "score");
        const auto waves = int64In(row, "waves");
        // Leaving out just the bad row would move everyone below it up a place, so the whole reply
        // is refused.
        if (!player || !name || !score || !waves) return std::nullopt;
        entries.push_back({*player, *name, *score, *waves});
    }
    return entries;
}

void Ranking::createOnline(const std::vector<Entry>& entries) {
    // The list stops at 140 to leave the foot of the frame to the plate that `bestScore` puts at
    // 60.
    constexpr float listBottom = 140;
    frameSprite->add(sprite("res/ranking/caption.png"),
                     {.at = frameSprite->fraction(0.5, 0.9) - Vec2{18, 0}, .scale = 0.5});
    frameSprite->add(scrollTrack(738), {.at = frameSprite->fraction(1, 0.5) + Vec2{-20.5, 5}});
    rankList =
        frameSprite->add(listOfRows({listWidth, listTop - listBottom}, style::trackBar({barInset, 30})),
                         {.at = Vec2{5, listBottom}});
    addRule(*frameSprite, listTop);
    addRule(*frameSprite, listBottom);

    for (int number = 1; const Entry& entry : entries) {
        const NodePtr plate = addPlate(number, 78);
        writePlace(*plate, number++, style::plain(font::number, 34, ink::cream));
        writeEntry(*plate, entry);
        // The player's own row stands out by being slightly larger.
        if (entry.player == bridgeData->playerID) plate->setScale(1.02F);
    }
}

void Ranking::writeEntry(Node& plate, const Entry& entry) {
    // The name may run from 90 to 310, before the separator at 315. The score reaches left from
    // 425 to 321, and the waves from 510 to 440, just past the one at 435.
    write(plate, entry.name, 24, 90, Anchor::left, 220);
    write(plate, std::to_string(entry.score), 26, 425, Anchor::right, 104);
    write(plate, std::to_string(entry.waves), 26, 510, Anchor::right, 70);
    separateColumns(plate, {85, 315, 435});
}

void Ranking::bestScore() {
    // The best comes from the records on this device and not from the reply, so it appears even if
    // the server's list does not hold the player. Without records there is no plate.
    const ExtraRecords records(files(), bridgeData->saveDir, kind_);
    if (records.all().empty()) return;
    Entry best{.name = bridgeData->name};
    for (const ExtraRecord& record : records.all()) {
        // Of several records with the same score the first one counts, and its waves are shown.
        if (record.score <= best.score) continue;
        best.score = record.score;
        best.waves = record.waves;
    }

    const auto plate = frameSprite->add(sprite("res/ranking/5.png"), {.at = Vec2{274, 60}, .z = textZ});
    plate->add(sprite("res/ranking/your.png"),
               {.at = Vec2{20, plate->height()}, .anchor = Anchor::bottomLeft, .scale = 0.6, .z = textZ});
    writeEntry(*plate, best);
}

}  // namespace orlena
