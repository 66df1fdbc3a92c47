/*
 * Shows a long list with a limited set of cells that move along with the scrolling. Init stores
 * the page's callback, sizes the content for the whole list and binds the first window. After that
 * a scroll change runs OnValueChanged, and BindWindow hands the cells that left the window to the
 * items that entered it. The callback may call back into the grid or close the page, so the
 * methods around it hold the object alive or work on copies. The number of cells per line and of
 * lines is fixed by the first Init.
 */
#include "framework/widgets/grid_scroller.h"

#include <cmath>

#include "framework/ui/nodes/extension_methods.h"
#include "platform/engine/time.h"
#include "platform/ui/views.h"

namespace brisko {
namespace {

constexpr int kSpareLines = 2;

// A template with cells of no size must not bring the list down.
float Quotient(float length, float unit) { return unit > 0 ? length / unit : 0; }

}  // namespace

void GridScroller::OnCreate() {
    const ScrollView scroller = Scroller();
    grid = scroller.Content();
    itemTemplate = scroller.NodeProperty("itemTemplate");
    moveType = scroller.IsHorizontal() ? Movement::Horizontal : Movement::Vertical;
    scrollAudioPatternName = scroller.String("scrollAudioPatternName", scrollAudioPatternName);
    scrollBar = scroller.NodeProperty("scrollBar");
    scrollBarAutoHide = scroller.NodeProperty("scrollBarAutoHide");
}

void GridScroller::Init(OnChange onChange, int itemCount, std::optional<Vec2> normalizedPosition) {
    const auto keepAlive = shared_from_this();  // the page may close inside its callback
    onChange_ = std::move(onChange);
    // Set before the rest, because SetItemCount only stores the number while this is false.
    const bool isFirst = !std::exchange(initialized_, true);
    if (isFirst) SetUp();
    SetItemCount(itemCount);
    // The position is a share of the scrollable length, so the item count has to be set first.
    if (normalizedPosition) SetNormalizedPosition(*normalizedPosition);
    // BindWindow fills only newly arrived cells, so those that stayed would keep showing the old
    // data.
    if (!isFirst) RefreshCurrent();
    InitScrollBar();
    // Reset last, because the binding above goes through OnValueChanged, which can clear the flag.
    isFirstRefresh_ = true;
    preRefreshIndex_ = 0;
}

void GridScroller::SetUp() {
    Views::FinishLayout();
    // Place positions the cells from here on, so the layout's own pass is turned off.
    grid.SetEnabled(false);
    for (const Node& child : grid.Children()) {
        // The template may sit inside the grid, and is still needed to make cells.
        if (child != itemTemplate) child.DestroyNow();
    }
    // At least 1, since line numbers are found by dividing by it.
    cellsPerLine_ = std::max(grid.ConstraintCount(), 1);
    // A view 3.2 lines long gets 4 + 2 = 6 lines.
    lines_ = static_cast<int>(std::ceil(Along(CellsInViewport()))) + kSpareLines;

    Scroller().SetAxes(!IsVertical(), IsVertical());
    Scroller().OnValueChanged().Add(Guard([this](Vec2) { OnValueChanged(); }));
    if (scrollBarAutoHide) scrollBarAutoHide.GetOrAddComponent<ScrollBarAutoHide>();
}

void GridScroller::RemoveChildren(int removeCount) { SetItemCount(itemCount_ - std::max(removeCount, 0)); }

void GridScroller::SetItemCount(int count) {
    itemCount_ = std::max(count, 0);
    if (!initialized_) return;
    InitTransform();
    OnValueChanged();
}

void GridScroller::InitTransform() {
    // Rounds up: 10 items at 3 per line take (10 + 2) / 3 = 4 lines. The gap after the last line
    // is taken off again, so an empty list can give a negative length, which is raised to 0 below.
    const auto lines = static_cast<float>((itemCount_ + cellsPerLine_ - 1) / cellsPerLine_);
    const GridLayout::Insets padding = grid.Padding();
    const float length = lines * Along(ItemSize()) - Along(grid.Spacing());
    if (IsVertical()) {
        grid.SetHeight(std::max(padding.top + length + padding.bottom, 0.f));
    } else {
        grid.SetWidth(std::max(padding.left + length, 0.f));
    }
}

void GridScroller::InitScrollBar() {
    if (!scrollBar) return;
    const auto linesThatFit = static_cast<int>(Along(CellsInViewport()));
    const auto cellsThatFitALine = static_cast<int>(Across(CellsInViewport()));
    // A view too narrow for one cell counts as having no lines, which avoids dividing by zero and
    // hides the bar.
    const int fullLines = cellsThatFitALine > 0 ? itemCount_ / cellsThatFitALine : 0;
    scrollBar.GetOrAddComponent<ScrollBarView>().SetVisible(linesThatFit < fullLines);
}

void GridScroller::OnValueChanged() {
    // BindWindow calls the page, which may close there, and the code after it still reads members.
    const auto keepAlive = shared_from_this();
    if (!scrollAudioPatternName.empty()) {
        isFirstRefresh_ = false;
        preRefreshIndex_ = FirstVisibleLine();
    }
    BindWindow();
    // The bool argument picks the overload that shows or hides at once; OnFrame passes a speed to
    // the one that starts the fade.
    if (auto* bar = DrivenBar(); bar && !bar->hidebyDefault)
        bar->UpdateStatus(itemCount_ > lines_ - kSpareLines);
}

// The speed is measured here, frame by frame, because the view does not tell when it has come to rest.
void GridScroller::OnFrame() {
    ScrollBarAutoHide* bar = DrivenBar();
    if (!bar || !bar->hidebyDefault) return;
    const float position = Along(Scroller().ContentPosition());
    const float moved = position - std::exchange(lastPosition_, position);
    const bool wasMoving = std::exchange(isMoving_, moved != 0);
    // The extra call on the frame where the view stops passes a speed of 0 and so starts the fade.
    // Going on calling at rest would start a new fade after the old one ended, and the bar would
    // flash.
    if (isMoving_ || wasMoving) bar->UpdateStatus(Quotient(moved, static_cast<float>(Time::Delta())));
}

ScrollBarAutoHide* GridScroller::DrivenBar() const {
    return itemCount_ > GetMaxItemCountWithouScroll() ? scrollBarAutoHide.GetComponent<ScrollBarAutoHide>()
                                                      : nullptr;
}

void GridScroller::BindWindow() {
    const int count = std::min(itemCount_, GetMaxItemCountWithouScroll());
    // Near the end the window stops moving: 100 items on 18 cells start at 82 at the latest. That
    // can be in the middle of a line, but Place works from the index, so each cell still gets its
    // own slot.
    const int first = std::clamp(FirstVisibleLine() * cellsPerLine_, 0, itemCount_ - count);
    // The bound indexes are always consecutive, so their ends tell whether anything has to move.
    if (std::ssize(cells_) == count && (count == 0 || cells_.begin()->first == first)) return;

    std::vector<Transform> spare;
    // Going from items 0 to 17 to items 3 to 20 frees the cells of 0, 1 and 2, which then serve
    // 18, 19 and 20.
    std::erase_if(cells_, [&](const auto& entry) {
        const bool isGone = entry.first < first || entry.first >= first + count;
        if (isGone) spare.push_back(entry.second);
        return isGone;
    });

    std::vector<int> arrived;
    auto nextSpare = spare.begin();
    for (int index = first; index < first + count; ++index) {
        if (cells_.contains(index)) continue;
        cells_[index] = nextSpare != spare.end() ? *nextSpare++
                                                 : ExtensionMethods::AddChildFromTemplate(
                                                       grid, itemTemplate, std::to_string(index));
        Place(cells_[index], index);
        arrived.push_back(index);
    }
    // Cells are left over here when the list has shrunk below the number of cells.
    std::for_each(nextSpare, spare.end(), [](const Node& surplus) { surplus.DestroyNow(); });

    // Last, with everything in order, since the page may call back into the grid.
    for (const int index : arrived) RefreshCurrentByIndex(index);
}

void GridScroller::Place(const Transform& cell, int index) const {
    const auto line = static_cast<float>(index / cellsPerLine_);
    const auto slot = static_cast<float>(index % cellsPerLine_);
    const Vec2 steps = IsVertical() ? Vec2{slot, line} : Vec2{line, slot};
    cell.SetSize(grid.CellSize());
    cell.SetTopLeft(
        {grid.Padding().left + steps.x * ItemSize().x, grid.Padding().top + steps.y * ItemSize().y});
}

void GridScroller::RefreshCurrent() {
    const auto keepAlive = shared_from_this();
    // Loops over a copy, since the callback may make BindWindow change cells_.
    for (const auto& [index, cell] : std::map(cells_)) RefreshCurrentByIndex(index);
}

void GridScroller::RefreshCurrentByIndex(int index) {
    // The cell is looked up just before the call, because an earlier callback may have moved the
    // window; an index without a cell is skipped. The callback runs from a copy, so that it may
    // call Init and replace onChange_ while it is running.
    if (const Transform cell = GetItemTransByIndex(index); cell && onChange_)
        OnChange{onChange_}(cell, index);
}

Transform GridScroller::GetItemTransByIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? Transform() : found->second;
}

void GridScroller::DoScroll(float forward) {
    // Content that fits the view gives a range of 0 or less, and Quotient then makes the step 0.
    // With a range of 1000, a step of 240 takes a vertical list from 1 to 0.76.
    const float range = Along(grid.Size() - Scroller().Size());
    const Vec2 now = GetNormalizedPosition();
    // The vertical position counts from the bottom.
    if (IsVertical()) {
        Scroller().SetVerticalNormalizedPosition(std::clamp(now.y - Quotient(forward, range), 0.f, 1.f));
    } else {
        Scroller().SetHorizontalNormalizedPosition(std::clamp(now.x + Quotient(forward, range), 0.f, 1.f));
    }
}

// Keeps the fractions, because the callers round differently: SetUp rounds up to cover a partly
// shown line, while InitScrollBar counts whole ones.
Vec2 GridScroller::CellsInViewport() const {
    const Vec2 viewport = Scroller().PreferredSize().value_or(Scroller().Size());
    const Vec3 scale = grid.LocalScale();
    return {Quotient(viewport.x, grid.Spacing().x + ItemSize().x * scale.x),
            Quotient(viewport.y, grid.Spacing().y + ItemSize().y * scale.y)};
}

int GridScroller::FirstVisibleLine() const {
    const Vec2 position = Scroller().ContentPosition();
    return static_cast<int>(Quotient(IsVertical() ? position.y : -position.x, Along(ItemSize())));
}

}  // namespace brisko
