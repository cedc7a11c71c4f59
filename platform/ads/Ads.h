#pragma once

#include <map>
#include <string>

#include "platform/scene/Node.h"

namespace platform {

enum class AdAction { started, ended, cancelled, loadFailed };

/// Hears of the placements of `AdNetwork::actions`.
class AdActionListener {
public:
    virtual ~AdActionListener() = default;
    virtual void onAdAction(AdAction action) = 0;
};

/// Hears of the placements of `AdNetwork::videos`, which calls a video that was closed early an error.
class AdVideoListener {
public:
    virtual ~AdVideoListener() = default;
    virtual void onVideoFinished() = 0;
    virtual void onVideoError() = 0;
};

enum class AdNetwork { actions, videos };

/// Stands in for rewarded video: a placement covers the screen with a card of the game's own for a few
/// seconds. Each showing ends in exactly one event, and never inside the call that asked for it.
class Ads {
public:
    static constexpr int secondsToWatch = 5;

    /// Builds the card; its close button calls `close`.
    using CardMaker = std::function<NodePtr(std::function<void()> close)>;

    void addPlacement(std::string name, AdNetwork network, CardMaker makeCard);

    /// The listeners are held weakly, and a new one replaces the last.
    void setActionListener(std::weak_ptr<AdActionListener> listener) {
        actionListener_ = std::move(listener);
    }
    void setVideoListener(std::weak_ptr<AdVideoListener> listener) { videoListener_ = std::move(listener); }

    /// An unknown placement fails, and so does one asked for while another is showing.
    void show(const std::string& placement);

    /// Tells the listeners what has happened since the last frame.
    void deliver();

private:
    struct Source {
        AdNetwork network;
        CardMaker makeCard;
    };
    /// Those who asked for a showing are the ones who hear of it, even if others listen by then.
    struct Audience {
        std::weak_ptr<AdActionListener> actions;
        std::weak_ptr<AdVideoListener> videos;
    };

    void end(const Audience& audience, AdAction outcome);

    std::map<std::string, Source> placements_;
    std::weak_ptr<AdActionListener> actionListener_;
    std::weak_ptr<AdVideoListener> videoListener_;
    std::vector<std::pair<Audience, AdAction>> events_;
    bool showing_ = false;
};

}  // namespace platform
