#pragma once

#include "framework/Engine.h"

namespace orlena {

/// A row of the library's list of stories.
class StorySprite : public Sprite {
public:
    static std::shared_ptr<StorySprite> create(int storyNo, bool open) {
        return make<StorySprite>(storyNo, open);
    }
    bool init(int storyNo, bool open) {
        storyNo_ = storyNo;
        open_ = open;
        return setPicture("res/home/textlist.png");
    }

    int getStoryNo() const { return storyNo_; }
    void setStoryNo(int storyNo) { storyNo_ = storyNo; }
    /// Whether the player may replay it.
    bool getOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }

private:
    int storyNo_ = 0;
    bool open_ = false;
};

}  // namespace orlena
