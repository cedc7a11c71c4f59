#pragma once

#include "framework/XTLayer.h"

namespace orlena {

/// What plays in place of a rewarded video: the witch advertises her own shop.
class AdCard : public XTLayer {
public:
    static std::shared_ptr<AdCard> create(std::function<void()> close) {
        return make<AdCard>(std::move(close));
    }
    bool init(std::function<void()> close);

private:
    void addWares();
    void addCountdown();
};

}  // namespace orlena
