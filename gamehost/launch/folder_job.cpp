#include "gamehost/launch/folder_job.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/core/debug_util.h"
#include "platform/engine/thread_pool.h"

namespace brisko {

struct FolderJob::State {
    void Run(const Work& work) {
        std::scoped_lock lock(working);
        try {
            if (!stop.stop_requested()) work(stop.get_token());
        } catch (const std::system_error& failure) {
            DebugUtil::LogError(failure);
            error = failure.code();
        } catch (const std::exception& failure) {
            DebugUtil::LogError(failure);
            error = std::make_error_code(std::errc::io_error);
        }
        if (stop.stop_requested()) error = std::make_error_code(std::errc::operation_canceled);
        done = true;
    }

    fs::path folder;
    std::stop_source stop;
    // Held while the work runs. Work that has not begun needs no waiting for: it will see the stop.
    std::mutex working;
    std::error_code error;
    std::atomic<bool> done = false;
};

struct FolderJob::Registry {
    std::vector<std::weak_ptr<State>> jobs;
};

FolderJob::FolderJob(const fs::path& folder, Work work) : state_(std::make_shared<State>()) {
    EndAllTouching(folder);
    state_->folder = folder;
    Engine::Current().Slot<Registry>().jobs.push_back(state_);
    Engine::Current().Pool().Run([state = state_, work = std::move(work)] { state->Run(work); });
}

FolderJob::~FolderJob() {
    if (state_) state_->stop.request_stop();
}

void FolderJob::EndAllTouching(const fs::path& folder) {
    std::erase_if(Engine::Current().Slot<Registry>().jobs, [&](const std::weak_ptr<State>& weak) {
        const auto job = weak.lock();
        if (!job || job->done) return true;
        if (!IsInside(job->folder, folder) && !IsInside(folder, job->folder)) return false;
        job->stop.request_stop();
        std::scoped_lock ended(job->working);
        return true;
    });
}

bool FolderJob::IsDone() const { return state_->done; }

std::error_code FolderJob::Error() const { return IsDone() ? state_->error : std::error_code(); }

Wait FolderJob::Done() const {
    return WaitUntil([state = state_] { return state->done.load(); });
}

}  // namespace brisko
