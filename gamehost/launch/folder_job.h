// Work on one folder that runs on a pool thread and has a result of its own.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <system_error>

#include "platform/base/files.h"
#include "platform/engine/routine.h"

namespace brisko {

// Two jobs never work on the same files. Dropping the handle asks the work to stop, so a routine that is
// stopped takes its job along. Main thread only.
class [[nodiscard]] FolderJob {
public:
    // Reports failure by throwing std::system_error, and returns soon after a stop request.
    using Work = std::function<void(std::stop_token stop)>;

    // First ends the jobs in its way.
    FolderJob(const fs::path& folder, Work work);
    FolderJob(FolderJob&&) = default;
    ~FolderJob();

    // Stops every job on `folder`, inside it or around it, and waits until they have let go of the disk.
    static void EndAllTouching(const fs::path& folder);

    bool IsDone() const;
    // For a routine to await.
    Wait Done() const;
    // Once it is done. A job that was ended gives std::errc::operation_canceled.
    std::error_code Error() const;

private:
    struct State;
    struct Registry;
    std::shared_ptr<State> state_;
};

}  // namespace brisko
