/*
 * Lays a scrolling list between two bars and fills it from two sources. `init` adds the notices
 * read through `loadNotices`, and `getInformation` later appends one card for each row of the
 * server's reply. Both go through `addSheet`, which puts the date above the text. The list is
 * created in `init`, so `getInformation` has to come after it, and a second call would append the
 * server's cards again.
 */
#include "online/Information.h"

#include "online/Controls.h"

namespace orlena {
namespace {

constexpr float sheetWidth = 560;
constexpr float lineHeight = 34;
constexpr TextStyle noticeStyle = style::medium(26, ink::ivory).aligned(Align::left).leading(lineHeight);

/// Writes a notice from the top of a new sheet in the middle of `row`, and returns the sheet.
NodePtr addSheet(Node& row, std::string date, const NodePtr& text) {
    NodePtr sheet = row.add(container({sheetWidth, row.height()}), {.at = row.centre()});
    // A date such as 2026-03-07 is shown as 2026/03/07.
    std::ranges::replace(date, '-', '/');
    sheet->add(label("【" + date + "】", noticeStyle.outlined(ink::brownOutline, 1)),
               {.at = Vec2{10, sheet->height() - 10}, .anchor = Anchor::topLeft, .z = 5});
    sheet->add(text, {.at = Vec2{0, sheet->height() - 60}, .anchor = Anchor::topLeft, .z = 5});
    return sheet;
}

/// Nobody wraps the server's texts by hand, so one gets smaller until it fits its card.
NodePtr cardText(const std::string& text) {
    // A card's row is 200 high and its text starts 60 below the top, so 124 leaves 16 free at the
    // foot.
    constexpr float room = 124;
    constexpr float smallest = 12;
    auto wrapped = label(text, noticeStyle.wrapped(sheetWidth));
    // Tries the sizes 24, 22 and so on down to 12, with the leading in proportion: 24 * 34 / 26 is
    // about 31.
    for (float size = noticeStyle.size - 2; wrapped->height() > room && size >= smallest; size -= 2) {
        wrapped->setStyle(wrapped->style().sized(size).leading(size * lineHeight / noticeStyle.size));
    }
    // Reached with a text that is too tall even at 12; one 155 high is then scaled by 0.8.
    if (wrapped->height() > room) wrapped->setScale(room / wrapped->height());
    return wrapped;
}

}  // namespace

bool Information::init(bool fromTitle) {
    this->fromTitle = fromTitle;
    createData();
    return true;
}

void Information::createData() {
    // The list is 150 shorter when it is not opened from the title: 60 less at the top and 90 less
    // at the bottom.
    const float top = frame::height - (fromTitle ? 180.0F : 240.0F);
    const float bottom = fromTitle ? 90 : 180;
    const float middle = frame::centre.x;

    addBackdrop(192);
    add(sprite("res/info/title_information.png"), {.at = Vec2{middle, top + 90}, .scale = 0.7});
    for (const float y : {top, bottom}) add(sprite("res/home/bar.png"), {.at = Vec2{middle, y}, .z = 5});
    add(backButton([this] { close(0.2); }), {.at = Vec2{middle, bottom - 45}});
    noticeList = add(listOfRows({frame::width, top - bottom}), {.at = Vec2{0, bottom}});

    const std::vector<Notice> notices = loadNotices(files());
    // Runs from the last notice to the first. The test comes before the decrement, so an empty
    // vector gives no pass and the unsigned index is not used after it wraps. The row added last,
    // index 0, gets no rule beneath it.
    for (std::size_t index = notices.size(); index-- > 0;) addNotice(notices[index], index > 0);
}

void Information::addNotice(const Notice& notice, bool separated) {
    // Five lines make a row of 5 * 34 + 120 = 290. The text starts 60 below the top, which leaves
    // another 60 under it, so `lines` has to agree with the text.
    const NodePtr row = noticeList->addRow(static_cast<float>(notice.lines) * lineHeight + 120);
    const NodePtr sheet = addSheet(*row, notice.date, label(notice.text, noticeStyle));
    if (separated) addRule(*sheet, 10, ink::ivory);
}

void Information::getInformation() {
    post(endpoint::information, {}, [this](const Reply& reply) { getInformationRequest(reply); });
}

void Information::getInformationRequest(const Reply& reply) {
    const auto isNotice = [](const Value& row) { return textIn(row, "info") && textIn(row, "date"); };
    // All rows are checked before the first is added, so one bad row drops the whole reply and the
    // list stays as it was. An empty array passes and adds nothing.
    if (reply.objects() == nullptr || !std::ranges::all_of(*reply.objects(), isNotice)) return;

    for (const Value& notice : *reply.objects()) {
        const NodePtr row = noticeList->addRow(200);
        row->add(sprite("pic/frame/info.png"), {.anchor = Anchor::bottomLeft});
        addSheet(*row, notice["date"].asString(), cardText(notice["info"].asString()));
    }
}

}  // namespace orlena
