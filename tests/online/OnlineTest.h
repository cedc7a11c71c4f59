#pragma once

#include "online/NameEntry.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/EditBox.h"
#include "server/Server.h"
#include "tests/framework/BlankScreenTest.h"
#include "tests/server/Player.h"
#include "tests/support/FakeServer.h"

namespace orlena {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

/// The online screens over a blank one, with the real server and a fake one to choose from.
class OnlineTest : public BlankScreenTest {
protected:
    static constexpr const char* back = "res/library/back.png";
    static constexpr const char* boxPicture = "logo/button99.png";

    static BridgeData& shared() { return *BridgeData::sharedData(); }
    static std::size_t countOf(std::string_view picture) {
        return findAll(ScreenNode::Kind::picture, picture).size();
    }

    /// Does what the hub does for the server each time it is built.
    static void beginVisit() {
        prepareFolders();
        shared().loadIdentity();
        shared().code = Kavel::createRandomString(16);
        blank().add(NameEntry::create(), {.at = Vec2{}});
    }

    void visit(const Launch& launch) {
        startBlank(launch);
        beginVisit();
        waitUntil([] { return !hasOverlay("NameEntry"); }, 1);
    }
    void visitRealServer() { visit({.server = real_.url()}); }
    /// As player 5, called USER.
    void visitFakeServer() {
        visit({.settings = {{"playerID", 5}, {"name", "USER"}}, .server = fake_.url()});
    }

    /// Taps a button and waits for whatever it sets moving.
    void press(std::string_view name, Caller caller = Caller::current()) {
        name.starts_with("res/") ? tapPicture(name, caller) : tapText(name, caller);
        wait(0.7);
    }

    /// Replaces the text of the box that shows `shown`.
    void fill(std::string_view shown, std::string_view text, Caller caller = Caller::current()) {
        tapText(shown, caller);
        const auto box = service<Director>().editing();
        while (box && !box->text().empty()) box->backspace();
        type(text, caller);
        enter(caller);
    }

    /// Taps `caption`, and types on in the frontmost box before the reply to that tap has come.
    void pressAndTypeOn(std::string_view caption, const std::string& more) {
        const auto box = findPicture(boxPicture).node.lock()->parent()->shared_from_this();
        const Vec2 point = findText(caption).at;
        driver().down(point);
        // Posted before the tap's request, and replies that are in by the same frame go in the order sent,
        // so this one comes ahead of the tap's.
        service<HttpClient>().post({}, [box = std::static_pointer_cast<EditBox>(box), more](const auto&) {
            service<Director>().setEditing(box);
            box->insert(more);
            box->finish();
        });
        driver().up(point);
        wait(0.7);
    }

    TempFolder serverFolder_;
    server::Server real_{serverFolder_.path() / "server.db"};
    FakeServer fake_;
};

}  // namespace orlena
