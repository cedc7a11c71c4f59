#pragma once

#include "framework/XTLayer.h"

namespace orlena {

/// A list of sounds, each with a play button, over a stop button and the way back to the hub.
class ListeningRoom : public XTLayer {
protected:
    /// Builds the room. `playback` is the member that holds what its stop and back buttons silence.
    void titleShow(float listHeight, PlaybackId& playback);
    /// Writes `text` on a row and gives it a button that calls `play`.
    static void fillRow(Node& row, std::string text, float fontSize, std::function<void()> play);

    virtual void createList() = 0;

    std::shared_ptr<ListView> listView;
};

/// The sound room: the music and the effects.
class Sound : public ListeningRoom {
public:
    static ScenePtr scene() { return sceneOf(make<Sound>()); }
    bool init();

private:
    void createList() override;
    void createSetData(std::string text, int cue, bool isMusic);
};

/// The voice room: the first character's talk.
class VoiceData : public ListeningRoom {
public:
    static ScenePtr scene() { return sceneOf(make<VoiceData>()); }
    bool init();

private:
    void createList() override;
    void createSetData(std::string text, int cue);
};

}  // namespace orlena
