/*
 * Covers the screen with one placement's card at a time and queues what becomes of it. `show` and
 * `end` only add events, and `deliver` later hands them to the listeners, so no listener runs
 * inside `show`. Each event carries the audience chosen when the showing was asked for.
 */
#include "platform/ads/Ads.h"

#include "platform/base/Service.h"
#include "platform/scene/Director.h"

namespace platform {

void Ads::addPlacement(std::string name, AdNetwork network, CardMaker makeCard) {
    placements_.insert_or_assign(std::move(name), Source{network, std::move(makeCard)});
}

void Ads::show(const std::string& placement) {
    const auto found = placements_.find(placement);
    const bool known = found != placements_.end();
    // An unknown placement has no network, so its failure goes to the action listener.
    const Audience audience = known && found->second.network == AdNetwork::videos
                                  ? Audience{.videos = videoListener_}
                                  : Audience{.actions = actionListener_};
    const NodePtr card =
        known && !showing_ ? found->second.makeCard([this, audience] { end(audience, AdAction::cancelled); })
                           : nullptr;
    events_.emplace_back(audience, card ? AdAction::started : AdAction::loadFailed);
    if (!card) return;

    showing_ = true;
    auto cover = sceneOf(card);
    cover->after(secondsToWatch, [this, audience] { end(audience, AdAction::ended); });
    service<Director>().setCover(std::move(cover));
}

void Ads::end(const Audience& audience, AdAction outcome) {
    // The close button and the timer both lead here; the second to come finds the flag cleared and
    // adds no event.
    if (!std::exchange(showing_, false)) return;
    service<Director>().setCover(nullptr);
    events_.emplace_back(audience, outcome);
}

void Ads::deliver() {
    // The queue is emptied first, so a listener may call `show` again: its event waits for the
    // next call.
    for (const auto& [audience, action] : std::exchange(events_, {})) {
        if (const auto listener = audience.actions.lock()) listener->onAdAction(action);
        const auto listener = audience.videos.lock();
        if (!listener || action == AdAction::started) continue;
        if (action == AdAction::ended) {
            listener->onVideoFinished();
        } else {
            listener->onVideoError();
        }
    }
}

}  // namespace platform
