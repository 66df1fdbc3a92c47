// The analytics events that wait for upload, oldest first, and their backup in the preferences.
#pragma once

#include <deque>
#include <functional>
#include <map>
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

    // Events on their way to the server.
    struct Batch {
        uint64_t id = 0;
        pb::CSendEvents events;
    };

    EventQueue();

    // A full queue drops its oldest event.
    void Push(pb::BiEvent event);
    // Takes the oldest events, each as `prepare` leaves it. They stay in the backup, ahead of the waiting
    // ones, until their batch is settled, so that a run cut short sends them again at the next start.
    Batch TakeBatch(int maxEvents, const std::function<void(pb::BiEvent&)>& prepare = {});
    // The server has accepted the batch, or it has had its last attempt.
    void Settle(uint64_t batch);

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

    // The batches' events, oldest batch first, then the waiting ones; of these the newest kMaxSize.
    Events Snapshot() const;

    Events events_;
    // By id, which is also the order in which they were taken.
    std::map<uint64_t, Events> batches_;
    uint64_t batchesTaken_ = 0;
    bool dirty_ = false;
    uint64_t backupsBegun_ = 0;
    std::shared_ptr<BackupWriter> writer_;
};

}  // namespace brisko
