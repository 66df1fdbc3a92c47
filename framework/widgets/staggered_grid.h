// Columns of items of differing heights, each put into the shortest column. Only the items in view have
// nodes, which are recycled as it scrolls.
//
//   ScrollView {
//       Item { objectName: "Content"; Template { objectName: "Card"; width: 328; height: 360; MyCard {} } }
//   }
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

// Goes on the ScrollView's node, and sets the height of its content.
class StaggeredGrid : public Component {
public:
    struct Layout {
        int columns = 2;
        float columnWidth = 0;
        float sideMargin = 0;
        // Below every item.
        float gap = 0;
    };
    // The Template that the item is made from, and whose height it has.
    using TemplateOf = std::function<Transform(int index)>;
    // Runs whenever an item comes into view.
    using Bind = std::function<void(const Transform& item, int index)>;

    // Once.
    void Init(const Layout& layout, int count, const TemplateOf& templateOf, Bind bind);

    // By index, which is also from top to bottom and, at one height, from left to right.
    const std::map<int, Transform>& ShownItems() const { return shown_; }

private:
    struct Slot {
        Transform pattern;
        Vec2 topLeft;
        float bottom = 0;
    };
    struct Spare {
        Node pattern;
        Transform item;
    };

    void OnFrame() override;
    void Recycle();
    Transform TakeItem(const Node& pattern);

    std::vector<Slot> slots_;
    float tallest_ = 0;
    float viewHeight_ = 0;
    Bind bind_;
    std::map<int, Transform> shown_;
    std::vector<Spare> spares_;
};

}  // namespace brisko
