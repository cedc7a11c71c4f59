#pragma once

#include "framework/Overlay.h"
#include "platform/scene/EditBox.h"

namespace orlena {

/// The panel that changes the name under which the server knows the player.
class NameChange : public Overlay {
public:
    static std::shared_ptr<NameChange> create() { return make<NameChange>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

private:
    void createBack();
    void editBoxReturn(EditBox& box);
    void pressChange();
    void nameEntry();
    void keepName(const std::string& name);

    std::shared_ptr<Button> changeButton;
    std::shared_ptr<EditBox> nameEditBox;
    std::string openingName;
    bool nameChanged = false;
};

}  // namespace orlena
