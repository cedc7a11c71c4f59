#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "framework/Request.h"

namespace orlena {

/// Chance, dialog texts and server requests, for every screen.
class Kavel {
public:
    /// Every draw begins with this, so none depends on the one before.
    static void initRand();
    /// From `lo` to `hi`, both included.
    static int getRand(int lo, int hi);
    /// One of the values.
    template <class... Values>
    static int getRandDiff(Values... values) {
        return std::array<int, sizeof...(values)>{values...}.at(getRand(0, sizeof...(values) - 1));
    }
    /// Letters and digits that nobody can predict.
    static std::string createRandomString(int length);

    /// The title and text of a dialog; empty when the table lacks it.
    static std::pair<std::string, std::string> createModalString(std::string_view category, int no);
    /// Unlike `createModalString`, this also finds a category that only begins with `category`.
    static std::string createModalTitle(std::string_view category, int no);

    /// The members by which the server knows who asks.
    static RequestBody getJsonData();
    /// Screens send through `XTLayer::post`, which ties the reply to them.
    static void sendData(Request request);
    /// While a copy lives, the requests that carry the identity wait, so that they go with the one settled
    /// meanwhile, which the server will know: the code of a login under way, say, or a new player id. Each
    /// still fails within its time-out of being posted.
    using IdentityHold = std::shared_ptr<void>;
    static IdentityHold holdIdentity();
};

}  // namespace orlena
