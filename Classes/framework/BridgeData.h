#pragma once

#include <string>

#include "data/Preferences.h"
#include "platform/audio/Cue.h"
#include "rules/ExtraKind.h"
#include "rules/Progression.h"
#include "rules/Unlocks.h"
#include "rules/Wave.h"

namespace orlena {

enum class GameMode {
    NORMAL = 0,    ///< story stages and tutorials
    EXTRA = 1,     ///< a ranked run with limits and lives
    TRAINING = 2,  ///< extra boards without limits
};

/// What scenes hand to each other. There is no scene stack: a scene writes this record before it leaves,
/// and the next one reads it.
class BridgeData {
public:
    static BridgeData* sharedData();

    BridgeData();

    /// Points the requests at a server's base address.
    void setServer(const std::string& baseUrl);

    std::string getSerial() const { return extraKind().serial(); }
    bool getSerialCheck(int size, int difficult, int special) const {
        return extraKind() == ExtraKind{size, difficult, special};
    }

    // The fields below, in the groups in which the rules know them.
    StageSelection selection() const { return {world, stage, lv, map}; }
    void select(const StageSelection& selection);
    ExtraKind extraKind() const { return {extraSize, extraDifficult, extraSpecial}; }
    void setExtraKind(ExtraKind kind);
    ExtraRun extraRun() const { return {stage, waves, score, life}; }
    void setExtraRun(const ExtraRun& run);
    /// What is open, by the stored progress and the developer switch.
    Unlocks unlocks() const;

    /// Reads the stored `playerID`, `name`, `pass` and `entry`.
    void loadIdentity();

    /// Every hub and play scene loads the currencies, so a change that is not saved is lost.
    void loadCurrencies();
    void saveCurrencies() const;

    // The installation, as the server knows it
    int platform;
    std::string phpBaseUrl;
    std::int64_t playerID = 0;  ///< 0 until registered
    std::string name = "0";
    std::string pass = "0";
    std::string entry = "0";
    std::string code = "0";  ///< the login code of this visit to the hub
    /// The server had forgotten the installation, which has registered again since the program started.
    bool registeredAgain = false;

    // The hub
    bool titlePass = false;
    int charaNo = 1;
    bool developerSwitch = false;

    // What is to be played
    int world = 0;
    int stage = 0;
    int lv = 0;
    int map = 0;
    GameMode gameMode = GameMode::NORMAL;
    int extraSize = 3;
    int extraDifficult = 0;
    int extraSpecial = 0;

    // The extra run
    int waves = 1;
    std::int64_t score = 0;
    int life = 3;

    std::int64_t can = 0;
    std::int64_t candle = 0;
    std::int64_t coin = 0;

    std::string saveDir;
    std::string logDir;
    /// The puzzle music, which plays on from one play scene to the next.
    platform::PlaybackId gameBgmPlaybackId = platform::noPlayback;
};

}  // namespace orlena
