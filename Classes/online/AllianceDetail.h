#pragma once

#include "framework/Engine.h"

namespace orlena {

/// One row of a list of alliances.
class AllianceDetail : public Sprite {
public:
    /// Null when `object` is not `complete`, or the row's picture is missing.
    static std::shared_ptr<AllianceDetail> create(const Value& object) {
        return make<AllianceDetail>(object);
    }
    bool init(const Value& object);

    /// Whether an element of the server's list has all that a row shows.
    static bool complete(const Value& object);

    // The setters leave what is shown as it is.
    int getRid() const { return rid; }
    void setRid(int value) { rid = value; }
    const std::string& getUrl() const { return url; }
    void setUrl(std::string value) { url = std::move(value); }
    const std::string& getAllianceName() const { return allianceName; }
    void setAllianceName(std::string value) { allianceName = std::move(value); }
    const std::string& getOwnerName() const { return ownerName; }
    void setOwnerName(std::string value) { ownerName = std::move(value); }
    bool getPass() const { return pass; }
    void setPass(bool value) { pass = value; }
    int getVol() const { return vol; }
    void setVol(int value) { vol = value; }
    int getIcon() const { return icon; }
    void setIcon(int value) { icon = value; }

private:
    void addCrest();
    void addMemberCount();
    void addTexts(std::string comment);

    int rid = 0;  ///< the alliance's id
    std::string url;
    std::string allianceName;
    std::string ownerName;
    bool pass = false;  ///< joining takes a password
    int vol = 0;        ///< how many members it has
    int icon = 0;
};

}  // namespace orlena
