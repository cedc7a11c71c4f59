/*
 * Asks the server for alliances and shows them as rows in the main list or on the page for
 * choosing. Both lists are made by addList and filled by addRows, so a tap on a row of either ends
 * in selectList. A search makes no list of its own: it refills the main one, and its reply is
 * dropped while that does not exist.
 */
#include "online/Alliance.h"
#include "online/AllianceDetail.h"
#include "online/Controls.h"

namespace orlena {
namespace {

// The main list is three of these high, so 390 units show three rows at once.
constexpr float rowHeight = 130;
/// Between the buttons and the own alliance.
constexpr Rect mainList{{0, 226}, {frame::width, 3 * rowHeight}};
/// Leaves the right edge to the scroll bar.
constexpr float rowX = 304;

bool hasData(const Reply& reply) {
    return reply.succeeded() && !reply.noData();
}

}  // namespace

void Alliance::getAlliance() {
    post(endpoint::getAlliance, {}, [this](const Reply& reply) {
        if (!hasData(reply)) return;
        listView = addList(*container, mainList, {23, 30});
        addRows(*listView, reply, {rowHeight, rowX, 1});
    });
}

void Alliance::searchAlliance(const std::string& id) {
    if (listView) listView->removeAllRows();
    // An empty id brings back the full list.
    post(id.empty() ? endpoint::getAlliance : endpoint::getSearchAlliance, {{"id", id}},
         [this](const Reply& reply) {
             if (!listView) return;
             // An earlier search may have been answered since this one was sent.
             listView->removeAllRows();
             addRows(*listView, reply, {rowHeight, rowX, 1});
         });
}

void Alliance::createSelectAlliance() {
    const NodePtr parchment = openPage("同盟を選ぶ");
    if (!parchment) return;
    // The page can be closed before the reply comes, and the callback holds only a reference to
    // its parchment, hence the guard.
    post(endpoint::getAlliance, {}, parchment->guarded([this, &page = *parchment](const Reply& reply) {
        if (!hasData(reply)) return;
        constexpr Rect box{{5, 252}, {560, 720}};
        const auto list = addList(page, box, {15, 30});
        addRule(page, box.origin.y);
        addRows(*list, reply, {120, 272, 0.88F});
    }));
}

std::shared_ptr<ListView> Alliance::addList(Node& parent, const Rect& box, Vec2 barInset) {
    // Puts the track at the box's right edge, halfway up. For the main list that is 23.5 in from
    // the edge at a height of 226 + 195 = 421, and the track is 390 - 42 = 348 long.
    parent.add(scrollTrack(box.size.height - 42),
               {.at = box.origin + box.size.fraction(1, 0.5) - Vec2{barInset.x + 0.5, 0}});
    auto list = parent.add(listOfRows(box.size, style::trackBar(barInset)), {.at = box.origin});
    list->onSelect([this, &list = *list](std::size_t index) {
        // Relies on addRows making the AllianceDetail the first child of its row. With another
        // type there, this cast to a reference would throw.
        selectList(dynamic_cast<const AllianceDetail&>(*list.rows()[index]->children().front()));
    });
    return list;
}

void Alliance::addRows(ListView& list, const Reply& reply, RowLayout layout) const {
    for (const Value& alliance : reply.elements()) {
        if (intIn(alliance, "id") == ownAllianceId) continue;
        // An incomplete element ends the list, even if good ones follow. An element without an id
        // also gets here, since an empty optional equals no number.
        if (!AllianceDetail::complete(alliance)) break;
        if (const auto row = AllianceDetail::create(alliance)) {
            const Vec2 place{layout.x, row->height() * layout.scale / 2};
            list.addRow(layout.height)->add(row, {.at = place, .scale = layout.scale});
        }
    }
}

}  // namespace orlena
