/*
 * Fills one history cell by matching the record's award id to a row of the spin table, which
 * supplies the icon.
 */
#include "gamecentre/wheel/ui_spin_record_cell.h"

#include <algorithm>

#include "framework/images/atlas_manager.h"
#include "framework/util/time_util.h"
#include "gamecentre/tables/spin_config.h"

namespace brisko {

void UISpinRecordCell::Init(const pb::SpinRecord& record) {
    UIWheelRecordCellView view;
    view.FindChildren(GetNode());
    // The names of the other day's layout serve for every day.
    const auto& rows = Config::Spin::SpinConfigManager::Instance().SpinDisplayOtherDayList;
    const auto row =
        std::ranges::find(rows, static_cast<int>(record.award_id()), &Config::Spin::SpinDisplay::awardId);
    if (row == rows.end()) return;
    view.nameImage.SetSprite(AtlasManager::GetSprite("RewardIconAtlas", row->icon));
    view.timeText.SetText(
        FormatTime(TimeUtil::GetDateTimeFromTimeStamp(record.spin_date()), "yyyy-MM-dd AP hh:mm"));
    view.numText.SetText("+" + std::to_string(record.award_count()));
    // Set in both directions, so a cell that hid its amount for award 7 shows it again when it is
    // filled with another prize.
    view.numText.SetActive(row->awardId != 7);
}

}  // namespace brisko
