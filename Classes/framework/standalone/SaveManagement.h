#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// A panel whose one button copies every save file into a backup folder. A damaged one is left out, and
/// left where it is.
class SaveManagement : public Overlay {
public:
    static std::shared_ptr<SaveManagement> create() { return make<SaveManagement>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

private:
    void dataLoad();
    void dataShow();
    void copyPlist(const std::string& path, const std::string& destination) const;

    std::string subDir;
};

}  // namespace orlena
