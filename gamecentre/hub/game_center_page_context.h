// The app's home page: the Games, Task and Mine tabs. It owns no feature; it switches tabs and opens pages.
#pragma once

#include <string>

#include "framework/ui/contexts/base_page_context.h"

namespace brisko {

class GameCenterPageContext : public BasePageContext {
public:
    static constexpr char kName[] = "GameCenterPageContext";
    static constexpr char kView[] = "UI/Menus/Pages/UIAPPRoot/UIAPPRoot";
    enum Tab { kGamesTab, kTaskTab, kMineTab };

    // The path says where to land: empty for the feed, or such as "task.mission".
    explicit GameCenterPageContext(std::string jumpPath = {})
        : BasePageContext({kName, kView, ViewCacheType::AlwaysCached}), jumpPath_(std::move(jumpPath)) {}

    // Lands where the path says, as a new hub would.
    void JumpTo(std::string jumpPath) {
        jumpPath_ = std::move(jumpPath);
        FollowJumpPath();
    }

    // Only shows the tab's page; the calls below also fill it.
    void SelectTab(int index);
    void RecommendTab(int index) { SelectTab(index); }

    void OnGameCenter();
    void OnTask() { ShowTask({}); }
    // While the tab's data is missing, it says so and asks for the data again.
    void ShowTask(const std::string& jumpTo);
    void OnShowMine();
    void UpdateTotalCacheSize();

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    bool OnNotify(const Notify& notify) override;
    void OnLandedFromBackPage() override;

    void FollowJumpPath();
    void BindMineEntries();
    void OnClearCache();
    void RefreshRedPoint();
    void RefreshAvatar();
    void RefreshCoins();
    Node TabPage(int index) const;
    Node TabButton(int index) const;

    std::string jumpPath_;
};

// The Mine and Task tabs as pages of their own. Nothing opens them.
class MinePageContext : public BasePageContext {
public:
    MinePageContext() : BasePageContext({"MinePageContext", GameCenterPageContext::kView}) {}
};

class TaskPageContext : public BasePageContext {};

}  // namespace brisko
