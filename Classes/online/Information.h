#pragma once

#include "data/Notices.h"
#include "framework/Overlay.h"

namespace orlena {

/// The news overlay, latest notice first.
class Information : public Overlay {
public:
    /// Over the title it takes more room than over the options room, whose header and footer it spares.
    static std::shared_ptr<Information> create(bool fromTitle) { return make<Information>(fromTitle); }
    static ScenePtr scene(bool fromTitle) { return sceneOf(create(fromTitle)); }
    bool init(bool fromTitle);

    /// Appends the server's news below the game's own.
    void getInformation();

private:
    void createData();
    void addNotice(const Notice& notice, bool separated);
    void getInformationRequest(const Reply& reply);

    std::shared_ptr<ListView> noticeList;
    bool fromTitle = true;
};

}  // namespace orlena
