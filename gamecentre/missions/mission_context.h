// The task tab's mission panel: the daily or the weekly list, under their two tabs.
#pragma once

#include <optional>

#include "framework/events/notify.h"
#include "gamecentre/missions/mission_tab_button.h"
#include "gamecentre/missions/mission_views.h"

namespace brisko {

// Keep it for as long as its view. The view sets its own height.
class MissionContext : public INotifiable {
public:
    explicit MissionContext(UIMissionView view);

    bool HandleNotify(const Notify& notify) override;

private:
    void OnClickTabButton(int index);
    void RefreshCells();

    UIMissionView view_;
    MissionTabButtonGroup tabs_;
    // Empty until the first tab is chosen.
    std::optional<bool> isShowingDaily_;
};

}  // namespace brisko
