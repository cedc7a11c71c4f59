#pragma once

#include "data/ChapterList.h"
#include "framework/Engine.h"

namespace orlena {

/// A chapter's banner: its number, how many of its stages are finished, and a badge if it is new or done.
class StageData : public Sprite {
public:
    static std::shared_ptr<StageData> create(const Chapter& chapter) { return make<StageData>(chapter); }
    bool init(const Chapter& chapter);

    // The setters change what it remembers, not what it shows.
    const Chapter& getData() const { return Data; }
    void setData(const Chapter& chapter) { Data = chapter; }
    int getDataNo() const { return Data.no; }
    void setDataNo(int no) { Data.no = no; }
    int getLv() const { return Data.lv; }
    void setLv(int lv) { Data.lv = lv; }
    int getMap() const { return Data.map; }
    void setMap(int map) { Data.map = map; }
    int getClear() const { return Data.clear; }
    void setClear(int clear) { Data.clear = clear; }

private:
    NodePtr addBadge(std::string_view picture);

    Chapter Data;
};

}  // namespace orlena
