// A list of any length on a few recycled cells: the lines that fit the view, and two spare ones.
//
//   ScrollView {                                  // node.GetOrAddComponent<GridScroller>().Init(bind, count)
//       property Item itemTemplate: cell          // optional: scrollBar, scrollBarAutoHide
//       CellGrid { objectName: "Content"; columns: 3; cellSize: Qt.size(200, 240) }
//       Template { id: cell; MyCell {} }
//   }
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/widgets/scroll_bars.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

class GridScroller : public Component {
public:
    enum class Movement { Horizontal, Vertical };
    // Fills `cell` for the item; runs whenever a cell is made for, moved to or refreshed with one.
    using OnChange = std::function<void(const Transform& cell, int index)>;

    // The first call builds the grid. Later ones grow or shrink it and bind every cell again.
    void Init(OnChange onChange, int itemCount, std::optional<Vec2> normalizedPosition = {});
    // The list lost items. Follow it with RefreshCurrent to close the gap.
    void RemoveChildren(int removeCount);
    void RefreshCurrent();
    void RefreshCurrentByIndex(int index);

    const std::map<int, Transform>& GetItemDict() const { return cells_; }
    // Empty while the item has no cell.
    Transform GetItemTransByIndex(int index) const;
    int GetMaxItemCountWithouScroll() const { return cellsPerLine_ * lines_; }
    // A cell and the gap after it.
    Vec2 ItemSize() const { return grid.CellSize() + grid.Spacing(); }
    // The first visible line at the last scroll, for a page that plays the slide sound.
    int PreRefreshIndex() const { return preRefreshIndex_; }
    bool IsFirstRefresh() const { return isFirstRefresh_; }

    Vec2 GetNormalizedPosition() const { return Scroller().NormalizedPosition(); }
    void SetNormalizedPosition(Vec2 position) { Scroller().SetNormalizedPosition(position); }
    void ScrollToBegin() { SetNormalizedPosition({0, 1}); }
    void ScrollToEnd() { SetNormalizedPosition({1, 0}); }
    void ScrollToNextItem() { DoScroll(Along(grid.CellSize())); }
    void ScrollToPreItem() { DoScroll(-Along(grid.CellSize())); }
    void ScrollToNextPage() { DoScroll(Along(Scroller().Size())); }
    void ScrollToPrevPage() { DoScroll(-Along(Scroller().Size())); }

    // Taken from the template; a page may change them before the first Init.
    GridLayout grid;
    Node itemTemplate;
    Movement moveType = Movement::Vertical;
    std::string scrollAudioPatternName = "UI_Gen_Obj_Slide";
    Node scrollBar;
    Node scrollBarAutoHide;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetUp();
    void SetItemCount(int count);
    void InitTransform();
    void InitScrollBar();
    void OnValueChanged();
    // Null when there is none, or every item has a cell.
    ScrollBarAutoHide* DrivenBar() const;
    // Gives each item of the visible window a cell, recycling those that left it.
    void BindWindow();
    void Place(const Transform& cell, int index) const;
    void DoScroll(float forward);

    ScrollView Scroller() const { return GetNode(); }
    bool IsVertical() const { return moveType == Movement::Vertical; }
    float Along(Vec2 size) const { return IsVertical() ? size.y : size.x; }
    float Across(Vec2 size) const { return IsVertical() ? size.x : size.y; }
    Vec2 CellsInViewport() const;
    int FirstVisibleLine() const;

    OnChange onChange_;
    std::map<int, Transform> cells_;
    int itemCount_ = 0;
    int cellsPerLine_ = 0;
    int lines_ = 0;
    int preRefreshIndex_ = 0;
    float lastPosition_ = 0;
    bool isMoving_ = false;
    bool isFirstRefresh_ = true;
    bool initialized_ = false;
};

}  // namespace brisko
