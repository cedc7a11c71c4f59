#pragma once

#include "data/StoryScript.h"
#include "framework/Overlay.h"

namespace orlena {

/// The backlog: the lines of a story that have been read so far, the first at the top.
class NovelLog : public Overlay {
public:
    /// Three lines of this fit below a speaker's name.
    static constexpr TextStyle textStyle = style::medium(22, ink::ivory).leading(27);

    /// Lists the lines up to and including `lineNo`.
    static std::shared_ptr<NovelLog> create(int storyNo, int lineNo) {
        return make<NovelLog>(storyNo, lineNo);
    }
    static ScenePtr scene(int storyNo, int lineNo) { return sceneOf(create(storyNo, lineNo)); }
    bool init(int storyNo, int lineNo);

private:
    void titleShow();
    void addLines(ListView& list) const;

    int storyNo = 1;
    int lineNo = 1;
};

}  // namespace orlena
