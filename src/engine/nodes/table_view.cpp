/*
 * Scrolls a list by one number, offset_, the distance from the top of the list to the top of the
 * view. Touches, the wheel and the gliding update end in scrollTo(), which recycles the rows that
 * left the view, shows those that came in and places them all. Dragging moves the list at once,
 * while glide() measures the finger's speed during a touch and spends it afterwards until the list
 * rests. Rows stay children of the node; rows_ and spareRows_ merely point to them.
 */
#include "engine/nodes/table_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a finger may slip and still tap.
constexpr float kTapSlack = 10;
constexpr float kWheelStep = 80;
/// The share of the finger's movement that the list follows beyond its ends.
constexpr float kPullBeyondEnd = 0.4F;
/// A touch on a list that glides faster than this only stops it.
constexpr float kRestingSpeed = 30;

// Rates of exponential decay, a second.
constexpr float kFriction = 3;
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 25;

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

TableView::TableView(Size size, TableSource source) : source_(std::move(source)) {
    setContentSize(size);
    setClipsChildren(true);
    setTouchHandler({.began =
                         [this](const Touch& touch) {
                             beginTouch(touch.location);
                             return true;
                         },
                     .moved = [this](const Touch& touch) { moveTouch(touch); },
                     .ended = [this](const Touch&) { endTouch(true); },
                     .cancelled = [this] { endTouch(false); },
                     .wheel = [this](float notches) { setContentOffset(offset_ - notches * kWheelStep); }});
    reload();
}

void TableView::reload() {
    dropHighlight();
    // An empty range takes back all rows, so that the scrolling below fills them afresh;
    // scrollTo() alone leaves rows that stay in sight as they are.
    recycleRowsOutside(0, 0);
    rowCount_ = source_.rowCount();
    setContentOffset(offset_);
}

void TableView::setContentOffset(float offset) {
    keepMoving();
    speed_ = 0;
    // Set first because overshoot() reads it: with the end at 300, an offset of 500 overshoots by
    // 200 and becomes 300.
    offset_ = offset;
    scrollTo(offset - overshoot());
}

float TableView::overshoot() const {
    const float end = std::max(rowCount_ * source_.rowHeight - contentSize().height, 0.0F);
    return offset_ - std::clamp(offset_, 0.0F, end);
}

void TableView::beginTouch(Point location) {
    keepMoving();
    touching_ = true;
    dragging_ = std::abs(std::exchange(speed_, 0.0F)) > kRestingSpeed;
    touchStart_ = location;
    // Turned from upward to downward and from the view to the list: a touch at y 280 in a view 300
    // high, scrolled by 50, is 70 deep, which is row 1 when rows are 40 high.
    const float depth = contentSize().height - toScene().unapply(location).value_or(Point{}).y + offset_;
    if (dragging_ || depth < 0) return;

    const auto row = rows_.find(static_cast<std::size_t>(depth / source_.rowHeight));
    if (row == rows_.end()) return;
    touchedRow_ = row->first;
    if (source_.rowHighlighted) source_.rowHighlighted(*row->second, true);
}

void TableView::moveTouch(const Touch& touch) {
    const Point slip = touch.location - touchStart_;
    dragging_ = dragging_ || std::hypot(slip.x, slip.y) > kTapSlack;
    const float scale = toScene().yAxis.y;
    if (!dragging_ || scale <= 0) return;

    // This also forgets touchedRow_, so a touch that became a drag does not end as a tap.
    dropHighlight();
    const float distance = touch.delta.y / scale * (overshoot() == 0 ? 1 : kPullBeyondEnd);
    draggedThisFrame_ += distance;
    scrollTo(offset_ + distance);
}

void TableView::endTouch(bool lifted) {
    touching_ = false;
    // Found before dropHighlight() clears touchedRow_.
    const auto row = touchedRow_ ? rows_.find(*touchedRow_) : rows_.end();
    dropHighlight();
    if (lifted && row != rows_.end() && row->first < source_.rowCount() && source_.rowTouched) {
        source_.rowTouched(*row->second, row->first);
    }
}

void TableView::dropHighlight() {
    if (!touchedRow_) return;
    const auto row = rows_.find(*std::exchange(touchedRow_, std::nullopt));
    if (row != rows_.end() && source_.rowHighlighted) source_.rowHighlighted(*row->second, false);
}

void TableView::keepMoving() {
    everyFrame([this](float seconds) { glide(seconds); });
}

void TableView::glide(float seconds) {
    if (seconds <= 0) return;
    const float dragged = std::exchange(draggedThisFrame_, 0.0F);
    if (touching_) {
        // In a frame of 1/60 second the old speed weighs about 0.66 and the new one 0.34, which
        // evens out a jerky finger.
        speed_ = std::lerp(dragged / seconds, speed_, decay(kSpeedSmoothing, seconds));
        return;
    }
    const float beyond = overshoot();
    if (std::abs(speed_) < 1 && std::abs(beyond) < 0.5F) {
        if (speed_ != 0 || beyond != 0) setContentOffset(offset_);
        // setContentOffset() starts the update again, so it is cleared last.
        return everyFrame(nullptr);
    }
    speed_ *= decay(beyond == 0 ? kFriction : kBrakeBeyondEnd, seconds);
    scrollTo(offset_ + speed_ * seconds - beyond * (1 - decay(kSpringBack, seconds)));
}

void TableView::scrollTo(float offset) {
    offset_ = offset;
    const auto [width, height] = contentSize();
    const auto rowsAbove = [this](float rows) {
        return std::min(static_cast<std::size_t>(std::max(rows, 0.0F)), rowCount_);
    };
    // Rows 40 high in a view 100 high at offset 50 give 1 and 4, so rows 1 to 3 are shown. Pulled
    // beyond the top the quotient is negative, hence the limit at 0 before the cast.
    const std::size_t first = rowsAbove(offset / source_.rowHeight);
    const std::size_t end = rowsAbove(std::ceil((offset + height) / source_.rowHeight));

    recycleRowsOutside(first, end);
    for (std::size_t index = first; index < end; ++index) {
        if (!rows_.contains(index) && index < source_.rowCount()) showRow(index);
    }
    for (const auto& [index, row] : rows_) {
        row->setPosition({width / 2, height + offset - (index + 0.5F) * source_.rowHeight});
    }
}

void TableView::recycleRowsOutside(std::size_t first, std::size_t end) {
    std::erase_if(rows_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        // The row stays a child, hidden, so that showRow() can take it again without makeRow().
        entry.second->setVisible(false);
        spareRows_.push_back(entry.second);
        return true;
    });
}

void TableView::showRow(std::size_t index) {
    if (spareRows_.empty()) spareRows_.push_back(&addChild(source_.makeRow()));
    Node& row = *(rows_[index] = spareRows_.back());
    spareRows_.pop_back();
    row.setVisible(true);
    source_.fillRow(row, index);
}

}  // namespace engine
