/*
 * Runs a function on the thread pool and passes its result to a second one, by way of a component
 * on a shared host node. Both functions must be set before Excute, which moves the work out, so a
 * task serves for one run.
 */
#include "framework/images/async_task.h"

#include "framework/core/debug_util.h"
#include "platform/engine/thread_pool.h"

namespace brisko {
namespace {

struct TaskHost {
    Node node;
};

std::any ResultOf(const std::function<std::any()>& work) {
    try {
        return work ? work() : std::any();
    } catch (const std::exception& error) {
        DebugUtil::LogError(error);
        return {};
    }
}

}  // namespace

AsyncTask& AsyncTask::GetInstance() {
    Node& host = Engine::Current().Slot<TaskHost>().node;
    // Made on first use, and again whenever the stored node tests false.
    if (!host) host = Node::Create("AsyncTask");
    return host.AddComponent<AsyncTask>();
}

AsyncTask& AsyncTask::SetDoInBackground(std::function<std::any()> work) {
    doInBackground_ = std::move(work);
    return *this;
}

AsyncTask& AsyncTask::SetOnPostExecute(std::function<void(std::any)> done) {
    onPostExecute_ = std::move(done);
    return *this;
}

AsyncTask& AsyncTask::Excute() {
    Engine::Current().Pool().Run([work = std::move(doInBackground_)] { return ResultOf(work); },
                                 Guard([this](std::any result) {
                                     // The function moves to a local first, because destroying the
                                     // component may end the member that holds it.
                                     auto done = std::move(onPostExecute_);
                                     DestroyComponent();
                                     CallOnce(done, std::move(result));
                                 }));
    return *this;
}

}  // namespace brisko
