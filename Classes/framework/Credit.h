/*
 * Declares an overlay that create() makes on its own and scene() wraps in a scene, with its
 * content built by init().
 */
#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// The credits overlay.
class Credit : public Overlay {
public:
    /// Who stands in every role.
    static constexpr const char* maintainers = "Orlena maintainers";

    static std::shared_ptr<Credit> create() { return make<Credit>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

private:
    void titleShow();
    void createList();
    NodePtr createSetData(float height, float fontSize, std::string text);
    void createVoiceData(float height, float fontSize, std::string title, std::string roles,
                         std::string names);

    // Null until createList sets it; createSetData needs it for every row.
    std::shared_ptr<ListView> listView;
};

}  // namespace orlena
