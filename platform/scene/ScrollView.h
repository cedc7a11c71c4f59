#pragma once

#include "platform/scene/Node.h"

namespace platform {

class Shape;

struct ScrollBarStyle {
    Color color{220, 210, 180};
    float width = 8;
    /// From the right edge to the bar's middle, and the room left above and below its track.
    Vec2 inset{12, 16};
    /// Otherwise the bar shows only while the content moves.
    bool alwaysShown = false;
};

/// A window on taller content, which glides, bounces and follows the wheel. It anchors at its lower left
/// and opens at the top. A drag cancels the press under it.
class ScrollView : public Node {
public:
    explicit ScrollView(Size size, const ScrollBarStyle& bar = {});

    /// What scrolls. Children of the view itself would stand still.
    Node& content() { return *content_; }
    /// The content is never shorter than the view.
    void setContentHeight(float height);

    /// How far the content has been moved up from its top.
    float offset() const { return offset_; }
    void scrollTo(float offset);

protected:
    /// A touch ended without having become a drag.
    virtual void onTap(const Touch& /*touch*/) {}

    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    bool monopolisesTouch() const override { return dragging_; }
    bool onWheel(Vec2 point, float notches) override;

private:
    float maxOffset() const { return content_->height() - height(); }
    /// How far the content has been pulled past its top (negative) or its bottom.
    float overshoot() const { return offset_ - std::clamp(offset_, 0.0F, maxOffset()); }
    void moveContent(float offset);
    void layOut();

    NodePtr content_;
    std::shared_ptr<Shape> bar_;
    ScrollBarStyle barStyle_;
    float offset_ = 0;
    float velocity_ = 0;
    float fingerY_ = 0;
    float draggedThisFrame_ = 0;
    bool dragging_ = false;
};

/// A scroll view whose content is a column of rows, each as high as its own size.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Appends an empty row of the list's width, for the caller to fill.
    NodePtr addRow(float height);
    const std::vector<NodePtr>& rows() const { return rows_; }
    void removeAllRows();

    /// `handler` gets the index of a row that was tapped.
    void onSelect(std::function<void(std::size_t)> handler) { onSelect_ = std::move(handler); }

protected:
    void onTap(const Touch& touch) override;

private:
    // Hangs from the top of the content, so that a new row moves none of the others.
    NodePtr column_ = content().add(layout());
    std::vector<NodePtr> rows_;
    float rowsHeight_ = 0;
    std::function<void(std::size_t)> onSelect_;
};

std::shared_ptr<ScrollView> scrollView(Size size, const ScrollBarStyle& bar = {});
std::shared_ptr<ListView> listOfRows(Size size, const ScrollBarStyle& bar = {});

}  // namespace platform
