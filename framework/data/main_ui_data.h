// The constants of the view caches.
#pragma once

#include <string_view>

namespace brisko::MainUIData {

inline constexpr int UI_PAGE_LRU_CACHE_CAPACITY = 10;
inline constexpr int DIALOG_LRU_CACHE_CAPACITY = 10;
inline constexpr int WIDGET_LRU_CACHE_CAPACITY = 5;
// After every so many destroyed pages or special dialogs, resources that no view holds are released.
inline constexpr int LOAD_PAGE_DIALOG_TIMES_LIMIT_BEFORE_UNLOAD_RESOUCE = 10;
inline constexpr std::string_view GENERAL_DIALOG_ASSET_PATH = "UI/UIToolkits/GeneralDialogPanel";
inline constexpr bool USE_VIEW_CACHING = true;

}  // namespace brisko::MainUIData
