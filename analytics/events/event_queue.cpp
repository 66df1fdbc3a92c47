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
        std::string text = crypto::Base64Encode(Encode(all));

        std::scoped_lock lock(mutex_);
        if (number < written_) return;
        written_ = number;
        if (events.empty()) {
            Prefs().DeleteKey(kBackupKey);
        } else {
            Prefs().SetString(kBackupKey, std::move(text));
        }
    }

private:
    std::mutex mutex_;
    uint64_t written_ = 0;
};

EventQueue::EventQueue() : writer_(std::make_shared<BackupWriter>()) {}

void EventQueue::Push(pb::BiEvent event) {
    if (events_.size() == kMaxSize) {
        DebugUtil::LogWarning("local bi queue full, removing old events");
        events_.pop_front();
    }
    events_.push_back(std::make_shared<pb::BiEvent>(std::move(event)));
    dirty_ = true;
}

pb::CSendEvents EventQueue::TakeBatch(int maxEvents) {
    pb::CSendEvents batch;
    for (; !events_.empty() && batch.bi_events_size() < maxEvents; events_.pop_front())
        *batch.add_bi_events() = *events_.front();
    dirty_ = true;
    return batch;
}

void EventQueue::SaveToLocal() {
    dirty_ = false;
    writer_->Write(events_, ++backupsBegun_);
}

void EventQueue::SaveToLocalInBackground() {
    dirty_ = false;
    Engine::Current().Pool().Run(
        [writer = writer_, events = events_, number = ++backupsBegun_] { writer->Write(events, number); });
}

void EventQueue::LoadFromLocal() {
    const auto bytes = crypto::Base64Decode(Prefs().GetString(kBackupKey));
    auto backup = bytes ? Decode<pb::CSendEvents>(*bytes) : std::nullopt;
    if (!backup) {
        DebugUtil::LogWarning("The analytics backup can't be read and is dropped");
        return Prefs().DeleteKey(kBackupKey);
    }
    // The backup stays until the next one replaces it, in case this run is cut short as well.
    for (pb::BiEvent& event : *backup->mutable_bi_events()) Push(std::move(event));
}

}  // namespace brisko
