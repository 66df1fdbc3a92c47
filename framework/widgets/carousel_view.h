// Fills a Carousel.qml with one `Cell` for each `Data`. A cell is a component with Refresh(const Data&).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/transform.h"
#include "platform/ui/views.h"

namespace brisko {

template <class Data, class Cell>
class CarouselView : public Component {
public:
    // Each page is a copy of the Template `pattern`.
    void Setup(const std::vector<Data>& pages, const Node& pattern) {
        const Transform carousel = GetNode();
        carousel.SetNumber("pageCount", 0);
        carousel.SetNumber("pageCount", static_cast<double>(pages.size()));
        for (size_t index = 0; index < pages.size(); ++index) {
            const Node holder = carousel.Find("Page" + std::to_string(index));
            Views::Copy(pattern, holder).template GetOrAddComponent<Cell>().Refresh(pages[index]);
        }
    }

    int CurrentPage() const { return static_cast<int>(Transform(GetNode()).Number("currentIndex")); }
};

}  // namespace brisko
