#pragma once

#include "framework/Engine.h"
#include "rules/Progression.h"

/// How one scene leads to another without knowing its class. Each call fades through black for `seconds`
/// and returns true, unless a change is already under way.
namespace orlena::flow {

/// The application says how each scene is made.
struct Makers {
    std::function<ScenePtr()> hub;
    std::function<ScenePtr()> play;
    std::function<ScenePtr(int number, bool fromStory)> tutorial;
    std::function<ScenePtr(int number, bool fromStory)> story;
    std::function<ScenePtr()> editor;
};
void setMakers(Makers makers);

bool changing();

bool toHub(double seconds);
/// Plays what `BridgeData` selects.
bool toPlay(double seconds);
bool toTutorial(int number, bool fromStory, double seconds);
bool toStory(int number, bool fromStory, double seconds);
bool toEditor(double seconds);

/// Goes to a link of the story chain; a chapter begins at its first stage.
bool to(Destination destination, double seconds);
/// Stores what the end of a link earns, and goes on to what follows it.
bool follow(const Handover& handover);

}  // namespace orlena::flow
