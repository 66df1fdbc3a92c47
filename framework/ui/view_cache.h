// Lends built views to contexts, so that coming back to a screen does not build it again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/context_pattern.h"
#include "framework/ui/simple_lru.h"
#include "platform/engine/node.h"

namespace brisko {

struct ViewCacheEntry {
    Node instancedView;
    bool isInUse = false;
    std::string viewAssetPath;
};

class ViewCache {
public:
    explicit ViewCache(int lruCapacity) : lruCache_(lruCapacity) {}

    // Two contexts never share a view. One that falls out of the cache is destroyed, even while in use.
    Node LoadInstancedView(const ContextPattern& config);
    // Hides the view and keeps it, or destroys it when it is not the cache's.
    void ReleaseInstancedView(const Node& view, const ContextPattern& config);
    // Destroys the idle views and forgets those in use.
    void Reset();
    // Destroys the idle views of the least-recently-used part at once.
    void ClearLRUCache();

private:
    using Entry = std::shared_ptr<ViewCacheEntry>;

    std::vector<Entry> alwaysCache_;
    SimpleLRU<Entry> lruCache_;
};

}  // namespace brisko
