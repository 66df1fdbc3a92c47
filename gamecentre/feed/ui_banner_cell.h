// The carousel at the head of the feed, with a page each for VIP, the Task tab and the app itself.
#pragma once

#include <string>

#include "framework/widgets/carousel_view.h"
#include "gamecentre/feed/feed_views.h"

namespace brisko {

struct UIBannerSubCellData {
    // The name of the page's picture among the children of the page template.
    std::string spriteResourceKey;
    Action clickCallback;
};

class UIBannerSubCell : public Component {
public:
    void Refresh(const UIBannerSubCellData& data);

private:
    void OnCreate() override;
    void OnClick() const;

    UIBannerSubCellView view_;
    UIBannerSubCellData data_;
};

class UIBannerCarouseView : public CarouselView<UIBannerSubCellData, UIBannerSubCell> {};

class UIBannerCell : public Component {
public:
    // A page without a callback only reports its taps.
    void Init(Action onVip, Action onTask, Action onAllInOne = {});

private:
    UIBannerCellView view_;
};

}  // namespace brisko
