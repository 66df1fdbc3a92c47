/*
 * Keeps events in memory until they are uploaded, with a copy in the preferences that outlives the
 * run. Events move from the waiting list into a numbered batch and leave the backup once that
 * batch is settled. Each change marks the queue dirty, and a save writes a snapshot of batches and
 * waiting events together. Saves are numbered on the calling thread, so that the writer can tell a
 * late one from a new one.
 */
#include "analytics/events/event_queue.h"

#include <mutex>

#include "framework/core/debug_util.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/thread_pool.h"
#include "platform/storage/preferences.h"
#include "protocol/codec.h"

namespace brisko {

// Backups may finish in any order, on any thread; an older one never replaces a newer.
class EventQueue::BackupWriter {
public:
    void Write(const Events& events, uint64_t number) {
        pb::CSendEvents all;
        for (const auto& event : events) *all.add_bi_events() = *event;
        // Preferences hold text, so the encoded bytes go in as Base64. This slow part is done
        // before the lock is taken.
        std::string text = crypto::Base64Encode(Encode(all));

        std::scoped_lock lock(mutex_);
        // If backup 7 is written before 6 is done, 6 stops here and the newer content stays.
        if (number < written_) return;
        written_ = number;
        if (events.empty()) {
            Prefs().DeleteKey(kBackupKey);
        } else {
            Prefs().SetString(kBackupKey, std::move(text));
        }
    }

private:
    // Covers the number and the preference together, so the two can't get out of step.
    std::mutex mutex_;
    uint64_t written_ = 0;
};

// Shared with the background jobs, so a backup still being written keeps its writer even if the
// queue is gone.
EventQueue::EventQueue() : writer_(std::make_shared<BackupWriter>()) {}

void EventQueue::Push(pb::BiEvent event) {
    // Counts the waiting events alone; those in batches are on top of this.
    if (events_.size() == kMaxSize) {
        DebugUtil::LogWarning("local bi queue full, removing old events");
        events_.pop_front();
    }
    events_.push_back(std::make_shared<pb::BiEvent>(std::move(event)));
    dirty_ = true;
}

EventQueue::Batch EventQueue::TakeBatch(int maxEvents, const std::function<void(pb::BiEvent&)>& prepare) {
    Batch batch{.id = ++batchesTaken_};
    Events& taken = batches_[batch.id];
    // With 300 events waiting and a limit of 128, three calls take 128, 128 and 44.
    for (; !events_.empty() && batch.events.bi_events_size() < maxEvents; events_.pop_front()) {
        // Works on a copy: the queued event may be in a snapshot that a worker is encoding right
        // now.
        pb::BiEvent event = *events_.front();
        if (prepare) prepare(event);
        *batch.events.add_bi_events() = event;
        taken.push_back(std::make_shared<pb::BiEvent>(std::move(event)));
    }
    dirty_ = true;
    return batch;
}

void EventQueue::Settle(uint64_t batch) {
    // Settling an unknown or already settled batch changes nothing and causes no new backup.
    if (batches_.erase(batch) != 0) dirty_ = true;
}

EventQueue::Events EventQueue::Snapshot() const {
    if (batches_.empty()) return events_;
    Events all;
    for (const auto& [id, taken] : batches_) all.insert(all.end(), taken.begin(), taken.end());
    all.insert(all.end(), events_.begin(), events_.end());
    // With 4096 waiting and 128 in a batch, the 128 oldest go, which are the batch's. They are
    // still uploaded, but a restart would not bring them back.
    if (all.size() > kMaxSize) all.erase(all.begin(), all.end() - kMaxSize);
    return all;
}

void EventQueue::SaveToLocal() {
    dirty_ = false;
    writer_->Write(Snapshot(), ++backupsBegun_);
}

void EventQueue::SaveToLocalInBackground() {
    dirty_ = false;
    // Snapshot and number are taken here, not on the worker, so the numbers follow the order of
    // the snapshots.
    Engine::Current().Pool().Run(
        [writer = writer_, events = Snapshot(), number = ++backupsBegun_] { writer->Write(events, number); });
}

void EventQueue::LoadFromLocal() {
    const auto bytes = crypto::Base64Decode(Prefs().GetString(kBackupKey));
    // Text that is not Base64 and bytes that are not a CSendEvents both end as an empty backup.
    auto backup = bytes ? Decode<pb::CSendEvents>(*bytes) : std::nullopt;
    if (!backup) {
        DebugUtil::LogWarning("The analytics backup can't be read and is dropped");
        return Prefs().DeleteKey(kBackupKey);
    }
    // The backup stays until the next one replaces it, in case this run is cut short as well.
    for (pb::BiEvent& event : *backup->mutable_bi_events()) Push(std::move(event));
}

}  // namespace brisko
