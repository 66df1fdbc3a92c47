// The analytics events that wait for upload, oldest first, and their backup in the preferences.
#pragma once

#include <deque>
#include <memory>

#include "proto/bi.pb.h"
#include "protocol/messages.h"

namespace brisko {

// Main thread only.
class EventQueue {
public:
    static constexpr size_t kMaxSize = 4096;
    static constexpr const char* kBackupKey = "local_bi";

    // Shared and immutable, so that a backup's snapshot costs the frame no more than the pointers.
    using Events = std::deque<std::shared_ptr<const pb::BiEvent>>;

    EventQueue();

    // A full queue drops its oldest event.
    void Push(pb::BiEvent event);
    pb::CSendEvents TakeBatch(int maxEvents);

    const Events& Waiting() const { return events_; }
    // Whether it has changed since the last backup began.
    bool IsDirty() const { return dirty_; }

    void SaveToLocal();
    // Encoding a full queue would take several frames' time, so a worker thread does it.
    void SaveToLocalInBackground();
    // Queues the events that the last run left behind.
    void LoadFromLocal();

private:
    class BackupWriter;

    Events events_;
    bool dirty_ = false;
    uint64_t backupsBegun_ = 0;
    std::shared_ptr<BackupWriter> writer_;
};

}  // namespace brisko
