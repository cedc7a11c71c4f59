#pragma once

#include "framework/Modal.h"
#include "platform/scene/EditBox.h"

namespace orlena {

class AllianceDetail;

/// The alliance screen: the player's own alliance above a list of others, and the ways to found, find, join,
/// leave and delete one. Each of those is one request and one dialog; a failure shows nothing.
class Alliance : public Overlay {
public:
    static std::shared_ptr<Alliance> create() { return make<Alliance>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    /// Dims the screen below, once the overlay has all but slid in.
    void backIn();

    // No button leads to these two.
    /// Leaves the own alliance.
    void withdrawalAlliance();
    /// Slides in a page that holds only a list to choose from.
    void createSelectAlliance();

private:
    /// Says where a row goes in the place made for it in a list.
    struct RowLayout {
        float height;
        float x;
        float scale;
    };

    // The main page and the pages beside it: Alliance.cpp
    void allianceShow();
    void addButtons();
    void openSearch();
    /// Slides a new page in and returns its parchment; null while another one is out.
    NodePtr openPage(std::string heading);
    void closePage(Node& page);

    // The own alliance: AllianceOwnPanel.cpp
    void getPlayerAlliance(bool rebuild);
    /// False when the element is incomplete.
    bool readOwnAlliance(const Value& own);
    void showOwnAlliance(const Value& own);
    void addLeaderSigns();

    // The lists: AllianceLists.cpp
    void getAlliance();
    void searchAlliance(const std::string& id);
    std::shared_ptr<ListView> addList(Node& parent, const Rect& box, Vec2 barInset);
    void addRows(ListView& list, const Reply& reply, RowLayout layout) const;

    // Founding: AllianceCreatePage.cpp
    void createAlliance();
    void editBoxReturn(EditBox& box);
    void makeAlliance();

    // Joining, leaving and deleting: AllianceActions.cpp
    void selectList(const AllianceDetail& row);
    void changeAlliance(int id, const std::string& pass);
    void showChangeResult(int result);
    void confirmDeletion();
    void deleteAlliance();
    /// A dialog whose OK asks for the own alliance again.
    std::shared_ptr<Modal> openResult();
    void showResult(std::string title, std::string text);

    std::shared_ptr<Sprite> backdrop;
    NodePtr container;  ///< the main page
    std::shared_ptr<Sprite> listBackground;
    std::shared_ptr<ListView> listView;  ///< null until the first list has come
    std::weak_ptr<Node> sidePage_;

    std::shared_ptr<Sprite> ownPanel;
    int ownAllianceId = 0;   ///< 0 for none
    bool ownerFlag = false;  ///< the player leads it

    std::shared_ptr<EditBox> nameBox;
    std::shared_ptr<EditBox> commentBox;
    std::shared_ptr<EditBox> passBox;
    std::shared_ptr<Button> createOkButton;
    std::string entryName;
    std::string entryComment;
    std::string entryPass;
    bool createReady = false;
};

}  // namespace orlena
