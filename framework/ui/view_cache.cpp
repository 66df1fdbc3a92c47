/*
 * Keeps built views by asset path in two stores, a row of limited length and a list without limit.
 * Loading marks an entry as in use; releasing hides its view and marks it idle, ready for the next
 * load of that path. An entry holds one view, so a load while it is lent out builds a separate one
 * that no entry knows, and releasing that one destroys it. Release with the config used for
 * loading, since its cacheType picks the store to search.
 */
#include "framework/ui/view_cache.h"

#include "platform/ui/views.h"

namespace brisko {
namespace {

std::shared_ptr<ViewCacheEntry> FindEntry(const auto& entries, const auto& matches) {
    // Empty slots of the row are null pointers, hence the test before `matches`.
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry && matches(*entry); });
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

Node ViewCache::LoadInstancedView(const ContextPattern& config) {
    const std::string& path = config.viewAssetPath;
    if (config.dontDestroyView || config.cacheType == ViewCacheType::DontCache)
        return Views::Instantiate(path);

    const auto hasPath = [&](const ViewCacheEntry& entry) { return entry.viewAssetPath == path; };
    Entry entry = FindEntry(lruCache_, hasPath);
    if (!entry) entry = FindEntry(alwaysCache_, hasPath);
    const bool found = entry != nullptr;
    if (!found) entry = std::make_shared<ViewCacheEntry>(ViewCacheEntry{.viewAssetPath = path});

    // A cached view is gone when its parent was destroyed.
    if (!entry->instancedView) {
        // Tested before isInUse, because an entry whose view is gone can still be marked as in
        // use.
        entry->instancedView = Views::Instantiate(path);
    } else if (entry->isInUse) {
        return Views::Instantiate(path);
    }
    entry->isInUse = true;
    entry->instancedView.SetActive(true);

    if (config.cacheType == ViewCacheType::LRUCached) {
        // With a full row A, B, touching a new C gives C, A and drops B.
        if (const Entry dropped = lruCache_.Touch(entry)) dropped->instancedView.Destroy();
    } else if (!found) {
        alwaysCache_.push_back(entry);
    }
    return entry->instancedView;
}

void ViewCache::ReleaseInstancedView(const Node& view, const ContextPattern& config) {
    if (!config.ReleasesView()) return;
    const auto holdsView = [&](const ViewCacheEntry& entry) { return entry.instancedView == view; };
    const Entry entry = config.cacheType == ViewCacheType::LRUCached      ? FindEntry(lruCache_, holdsView)
                        : config.cacheType == ViewCacheType::AlwaysCached ? FindEntry(alwaysCache_, holdsView)
                                                                          : nullptr;
    // Reached by a view built while the entry was lent out, and by one whose entry was dropped or
    // reset meanwhile.
    if (!entry) return view.Destroy();
    entry->isInUse = false;
    view.SetActive(false);
}

void ViewCache::Reset() {
    const auto destroyIfIdle = [](const Entry& entry) {
        // A view in use is left to its context; its later release finds no entry and destroys it.
        if (entry && !entry->isInUse) entry->instancedView.Destroy();
    };
    std::ranges::for_each(lruCache_, destroyIfIdle);
    std::ranges::for_each(alwaysCache_, destroyIfIdle);
    lruCache_.Clear();
    alwaysCache_.clear();
}

void ViewCache::ClearLRUCache() {
    for (int slot = 0; slot < lruCache_.Count(); ++slot) {
        const Entry entry = lruCache_[slot];
        if (!entry || entry->isInUse) continue;
        entry->instancedView.DestroyNow();
        lruCache_.MarkClear(slot);
    }
    // Clearing leaves the row's length alone, so the slot numbers hold during the loop. A, empty,
    // C becomes A, C, empty only here.
    lruCache_.Rebuild();
}

}  // namespace brisko
