// How a context describes itself: its layer, its view template and how that view is cached.
#pragma once

#include <string>

namespace brisko {

enum class UIType { Any, Page, SpecialDialog, SuspendBar, Dialog, Tips, Effects, Root, MostFront };

enum class ViewCacheType { LRUCached, AlwaysCached, DontCache };

struct ContextPattern {
    // What back navigation looks for; by convention the class name.
    std::string contextName;
    std::string viewAssetPath;
    ViewCacheType cacheType = ViewCacheType::LRUCached;
    // The view is never cached, and releasing it leaves it as it is.
    bool dontDestroyView = false;
    // The context never joins the notification bus.
    bool ignoreNotify = false;

    // Whether releasing the view takes it away from the context.
    bool ReleasesView() const { return !viewAssetPath.empty() && !dontDestroyView; }
};

}  // namespace brisko
