// The binders of the home feed's templates, which lie in UI/Menus/Pages/UIWaterfall/.
#pragma once

#include "framework/ui/canvas/code_gen_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

// Each binder looks up the named children of one template and keeps them as typed handles, which
// the cells and the feed then fill, show or listen to. FindChildren has to run before a handle is
// used, which the owners see to at the start of OnCreate or Init. Paths are relative to the node
// that is searched, so a handle that serves as the root of later lookups must be assigned before
// them.
struct WaterfallGroupView : CodeGenView {
    ScrollView mainScrollView, myGamesList, waterfallScrollView;
    Transform myGamesGroup, bannerTemplate, cardTemplate, swipeGuide, clickGuide;
    Button moreButton;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        // The lookups of the groups and lists start from this handle, so it comes first.
        mainScrollView = node.Find("MainScrollView");
        myGamesGroup = mainScrollView.Find("Viewport/Content/MyGamesGroup");
        myGamesList = myGamesGroup.Find("MyGamesList");
        moreButton = myGamesGroup.Find("MoreButton");
        waterfallScrollView = mainScrollView.Find("Viewport/Content/WaterfallGroup/WaterfallScrollView");
        // The grid takes this template for index 0 and the card template for the other indices.
        bannerTemplate = waterfallScrollView.Find("Viewport/Content/UIBannerCell");
        cardTemplate = waterfallScrollView.Find("Viewport/Content/UIWaterfallCell");
        swipeGuide = node.Find("__SwipeGuide");
        // FeedGuides moves it under the cell it points at and back to the view's root on the next
        // touch.
        clickGuide = node.Find("__ClickGuide");
    }
};

struct UIWaterfallCellView : CodeGenView {
    // A tap on either button plays the game.
    Button bg, playButton;
    Image bigIcon, video, smallIcon;
    Node loadingIcon;
    Label name, persionNumText;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        bg = node.Find("Bg");
        playButton = node.Find("PlayButton");
        bigIcon = node.Find("__BigIcon");
        // The surface handed to the shared media player; it is active only from the opening of a
        // preview until it is stopped.
        video = node.Find("__Video");
        smallIcon = node.Find("SmallIcon/__SmallIcon");
        loadingIcon = node.Find("__LoadingIcon");
        name = node.Find("__Name");
        persionNumText = node.Find("PersonGroup/__PersionNumText");
    }
};

struct UIBannerCellView : CodeGenView {
    // The first holds the carousel component, which gets the second as the template of its pages.
    Node subCells, subCellTemplate, progressGroup;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        subCells = node.Find("SubCells");
        subCellTemplate = node.Find("UIBannerSubCell");
        progressGroup = node.Find("__ProgressGroup");
    }
};

struct UIBannerSubCellView : CodeGenView {
    Button button;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        // The root of the template is itself the button, so no child is looked up.
        button = node;
    }
};

struct UIMyGameCellView : CodeGenView {
    Button button;
    Image icon;
    Label nameText;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        // As in the banner's page, the whole cell is the button.
        button = node;
        icon = node.Find("Icon/__Icon");
        nameText = node.Find("__NameText");
    }
};

}  // namespace brisko
