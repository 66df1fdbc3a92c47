/*
 * Fills a wheel slot from its layout row or blanks it; both paths take the view afresh and set the
 * same nodes, so neither relies on what the slot showed before.
 */
#include "gamecentre/wheel/ui_wheel_cell.h"

#include <fmt/format.h>

#include "framework/images/atlas_manager.h"

namespace brisko {
namespace {

// The awards whose slot wears a star.
bool IsStarred(int awardId) { return awardId == 3 || awardId == 5 || awardId == 6; }

}  // namespace

void UIWheelCell::Init(const Config::Spin::SpinDisplay& cfg, const UIWheelCellView& view) {
    view_ = view;
    view_.icon.SetActive(true);
    view_.icon.SetSprite(AtlasManager::GetSprite("RewardIconAtlas", cfg.icon));
    view_.text.SetText(fmt::format("x{}", cfg.param));
    // A single item shows its icon alone, while a param of 5 adds "x5".
    view_.text.SetActive(cfg.param > 1);
    view_.star.SetActive(IsStarred(cfg.awardId));
}

void UIWheelCell::Clear(const UIWheelCellView& view) {
    view_ = view;
    view_.icon.SetActive(false);
    view_.text.SetActive(false);
    view_.star.SetActive(false);
}

}  // namespace brisko
