#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Where a table view gets its rows from, and whom it tells of touches. A row is placed by its centre.
struct TableSource {
    float rowHeight = 0;
    std::function<std::size_t()> rowCount;
    /// Asked only when there is no row to reuse.
    std::function<std::shared_ptr<Node>()> makeRow;
    /// The index is always below `rowCount()`: a row that the list has lost since the last reload stays
    /// blank.
    std::function<void(Node& row, std::size_t index)> fillRow;
    /// Optional; the index is below `rowCount()` too.
    std::function<void(Node& row, std::size_t index)> rowTouched;
    /// Optional.
    std::function<void(Node& row, bool highlighted)> rowHighlighted;
};

/// A vertical list, filled from the top, that holds only the rows in sight. It follows the finger and the
/// wheel, glides on when let go, and bounces at its ends.
class TableView : public Node {
public:
    TableView(Size size, TableSource source);

    /// Counts and fills the rows afresh, keeping the place as far as the new list allows.
    void reload();

    /// How far the list is scrolled from its top.
    float contentOffset() const { return offset_; }
    /// At once, and no further than the ends.
    void setContentOffset(float offset);

    /// The rows in sight, by index.
    const std::map<std::size_t, Node*>& rows() const { return rows_; }

private:
    void beginTouch(Point location);
    void moveTouch(const Touch& touch);
    void endTouch(bool lifted);
    void dropHighlight();
    /// Follows the finger, or glides, every frame until the list comes to rest.
    void keepMoving();
    void glide(float seconds);

    float overshoot() const;
    void scrollTo(float offset);
    void recycleRowsOutside(std::size_t first, std::size_t end);
    void showRow(std::size_t index);

    TableSource source_;
    std::size_t rowCount_ = 0;
    std::map<std::size_t, Node*> rows_;
    std::vector<Node*> spareRows_;

    float offset_ = 0;
    float speed_ = 0;
    bool touching_ = false;
    bool dragging_ = false;
    Point touchStart_;
    float draggedThisFrame_ = 0;
    std::optional<std::size_t> touchedRow_;
};

}  // namespace engine
