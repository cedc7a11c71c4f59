#pragma once

#include "framework/Modal.h"

namespace orlena {

/// A dialog with a box for an alliance's password between its text and its buttons.
class AlliancePass : public Modal {
public:
    static std::shared_ptr<AlliancePass> create() { return make<AlliancePass>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    /// Fits four lines above the box.
    void setString(std::string text, Align align = Align::centre);

    const std::string& getAlliancePass() const { return enteredPass; }
    void setAlliancePass(std::string pass) { enteredPass = std::move(pass); }

private:
    std::string enteredPass;
};

}  // namespace orlena
