#pragma once

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <optional>

#include "server/Server.h"
#include "tests/server/Player.h"
#include "tests/support/TempFolder.h"

/// A fresh server with two players, whose ids are 1 and 2.
class ServerFixture : public testing::Test {
protected:
    Player newPlayer(const std::string& name) const { return {url, name}; }

    /// The database as an operator would open it, beside the running server.
    SQLite::Database openDatabase() const {
        return {(folder / "server.db").string(), SQLite::OPEN_READWRITE, 5000};
    }

    TempFolder folder;
    std::optional<orlena::server::Server> server{folder / "server.db"};
    std::string url = server->url();
    Player ann = newPlayer("ann");
    Player bob = newPlayer("bob");
};
