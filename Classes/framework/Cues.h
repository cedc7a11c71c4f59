#pragma once

namespace orlena {

enum class SoundSlot { BGM = 0, SE = 1, VOICE = 2 };

enum class SeCue {
    CLICK1 = 0,  ///< the number buttons
    HARP1 = 1,   ///< a clear
    HARP2 = 2,   ///< a clear that beats the model answer
    HARP3 = 3,
    HARP4 = 4,
    MARIMBA1 = 5,
    MARIMBA2 = 6,
    MARIMBA3 = 7,
    ORGEL1 = 8,  ///< forward, OK, more
    ORGEL2 = 9,  ///< back, close, less
    WOOD1 = 10,
    PAGE1 = 11,  ///< a page turns
    WAND3 = 12,
    WAND2 = 13,   ///< a number is taken off
    WAND1 = 14,   ///< refused
    RESET = 15,   ///< Yes
    HIT1 = 16,    ///< a number is placed, a target is met
    ERASE2 = 17,  ///< a cross, a target no longer met
};

enum class BgmCue {
    TITLE = 0,
    PUZZLE = 1,
    MORNING = 2,
    INVITATION = 3,
    HUB = 4,
    MORNING2 = 5,
    EXTRA_LARGE = 6,
    PUZZLE_LATE = 8,
};

/// The voices that more than one folder speaks with. The lines are in assets/sound/voices.yaml; a voice of
/// a single screen is named beside that screen.
namespace voice {
inline constexpr int neverMind = 34;
inline constexpr int settings = 170;
inline constexpr int quieter = 172;
inline constexpr int louder = 173;
}  // namespace voice

}  // namespace orlena
