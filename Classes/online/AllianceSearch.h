#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// The strip along the bottom of the alliance screen in which an id is typed.
class AllianceSearch : public Overlay {
public:
    using Handler = std::function<void(AllianceSearch&)>;

    static std::shared_ptr<AllianceSearch> create() { return make<AllianceSearch>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    /// `handler` runs for each search.
    void setCall(Handler handler) { call = std::move(handler); }
    /// Empty when every alliance is wanted.
    const std::string& getSearchId() const { return searchId; }
    void setSearchId(std::string id) { searchId = std::move(id); }
    void modalDelete() { close(0.3); }

private:
    void search(std::string id);

    Handler call;
    std::string searchId;
};

}  // namespace orlena
