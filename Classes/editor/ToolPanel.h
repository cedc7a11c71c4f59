#pragma once

#include "framework/Engine.h"
#include "rules/Cell.h"

namespace orlena {

/// A tray of keys that waits below the frame. It is a button so that no tap falls through it.
class ToolPanel : public Button {
public:
    ToolPanel();

    void open();

protected:
    /// A tile at fractions of the tray.
    std::shared_ptr<Button> addKey(Vec2 place, float scale, Handler action);

private:
    std::shared_ptr<Menu> keys_;
};

/// Chooses the operation that new special cells get.
class SpecialMenu : public ToolPanel {
public:
    SpecialMenu();

    SpecialOp kind() const { return specialKind; }

private:
    SpecialOp specialKind = SpecialOp::FIXED;
};

/// Takes the number that targets get.
class Keypad : public ToolPanel {
public:
    Keypad();

    /// None unless what has been typed is a whole number that a stage can store.
    std::optional<int> number() const;

private:
    void createKeyboardButton(const std::string& text, bool append, Vec2 place);

    std::string keypadText;
    std::shared_ptr<Label> keypadLabel;
};

}  // namespace orlena
