#pragma once

#include "framework/Load.h"

namespace orlena {

/// The overlay that lists the best runs of one extra kind: those kept on this device, or everybody's from
/// the server with the player's own best below them.
class Ranking : public Overlay {
public:
    static std::shared_ptr<Ranking> create(int size, int difficult, int special, bool online) {
        return make<Ranking>(size, difficult, special, online);
    }
    static ScenePtr scene(int size, int difficult, int special, bool online) {
        return sceneOf(create(size, difficult, special, online));
    }
    bool init(int size, int difficult, int special, bool online);

    /// Places a cream label by its left end (`align` 0), its middle (1) or its right end (2).
    static void dataStr(Label& text, Vec2 position, int align);

private:
    /// One line of the server's ranking.
    struct Entry {
        std::int64_t player = 0;
        std::string name;
        std::int64_t score = 0;
        std::int64_t waves = 0;
    };

    void createShow();
    void createLocal();
    void localRank(int number, std::int64_t score, int waves, std::string date);

    void getRanking();
    /// None unless every entry is sound.
    static std::optional<std::vector<Entry>> entriesOf(const Reply& reply);
    void createOnline(const std::vector<Entry>& entries);
    static void writeEntry(Node& plate, const Entry& entry);
    void bestScore();

    /// Appends the row of the `number`th place and returns its plate.
    NodePtr addPlate(int number, float rowHeight);

    std::shared_ptr<ListView> rankList;
    std::shared_ptr<Sprite> frameSprite;
    std::shared_ptr<Load> loadOverlay;
    ExtraKind kind_;
    bool onlineMode = false;
};

}  // namespace orlena
