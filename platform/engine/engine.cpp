#include "platform/engine/engine.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/engine/component.h"
#include "platform/engine/thread_pool.h"
#include "platform/qt/scene.h"
#include "platform/storage/preferences.h"

namespace brisko {
namespace {

constexpr double kFixedStepSeconds = 0.02;
// After a long stall the missed fixed steps are dropped, not caught up on.
constexpr double kMaxFixedBacklogSeconds = 1.0 / 3;

std::atomic<Engine*> currentEngine = nullptr;
volatile std::sig_atomic_t stopSignalled = 0;

// Keeps a second instance out of the data folder. The lock ends with the process, however that ends.
class DataFolderLock {
public:
    explicit DataFolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error) file_ = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file_ < 0) {
            throw StartupError(fmt::format("can't write to the data folder {}: {}", folder.string(),
                                           error ? error.message() : std::strerror(errno)));
        }
        if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
            ::close(file_);
            throw StartupError(fmt::format("another instance is using the data folder {}", folder.string()));
        }
    }
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock() { ::close(file_); }

private:
    int file_ = -1;
};

}  // namespace

struct Engine::State {
    explicit State(EngineOptions given)
        : options(std::move(given)), lock(options.dataFolder), prefs(options.dataFolder / "preferences.db") {}

    EngineOptions options;
    DataFolderLock lock;
    Preferences prefs;
    ThreadPool pool;
    Scene scene;

    const std::chrono::nanoseconds started = options.clock->Steady();
    std::chrono::nanoseconds lastFrame{};
    Times times;
    double fixedBacklog = 0;
    int targetFrameRate = 60;
    bool focused = true, paused = false, quitRequested = false;

    struct Owned {
        const void* key;
        std::shared_ptr<void> object;
    };
    std::mutex mutex;  // guards the three below
    std::unordered_map<const void*, void*> slots;
    std::vector<Owned> owned;
    std::vector<Action> posted;
};

Engine::Engine(EngineOptions options) {
    if (Exists()) throw std::logic_error("an engine is already running");
    options.dataFolder = fs::absolute(options.dataFolder);
    state_ = std::make_unique<State>(std::move(options));
    currentEngine = this;
}

Engine::~Engine() {
    state_->pool.Shutdown();
    state_->scene.Clear();
    for (;;) {
        // Declared before the lock, so these die outside it: their destructors may ask for a slot.
        std::vector<Action> posted;
        std::shared_ptr<void> newest;
        std::scoped_lock lock(state_->mutex);
        if (!state_->posted.empty()) {
            posted.swap(state_->posted);
            continue;
        }
        if (state_->owned.empty()) break;
        newest = std::move(state_->owned.back().object);
        state_->slots.erase(state_->owned.back().key);
        state_->owned.pop_back();
    }
    state_->scene.Clear();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = currentEngine;
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

bool Engine::Exists() { return currentEngine != nullptr; }
const EngineOptions& Engine::Options() const { return state_->options; }
Preferences& Engine::Prefs() { return state_->prefs; }
ThreadPool& Engine::Pool() { return state_->pool; }
Scene& Engine::CurrentScene() { return state_->scene; }
Node Engine::Root() { return state_->scene.Root(); }

void* Engine::FindSlot(const void* key) {
    std::scoped_lock lock(state_->mutex);
    const auto found = state_->slots.find(key);
    return found == state_->slots.end() ? nullptr : found->second;
}

void* Engine::AddSlot(const void* key, std::shared_ptr<void> object) {
    std::scoped_lock lock(state_->mutex);
    // When two threads have both made one, the first to arrive wins.
    const auto [slot, isNew] = state_->slots.emplace(key, object.get());
    if (isNew) state_->owned.push_back({key, std::move(object)});
    return slot->second;
}

void Engine::Own(std::shared_ptr<void> object) {
    std::scoped_lock lock(state_->mutex);
    state_->owned.push_back({nullptr, std::move(object)});
}

void Engine::Post(Action action) {
    std::scoped_lock lock(state_->mutex);
    state_->posted.push_back(std::move(action));
}

void Engine::LoadScene(const Action& build) {
    for (const Node& node : Root().Children()) {
        if (!node.IsKeptAcrossScenes()) node.DestroyNow();
    }
    build();
    Contain(sceneLoaded);
}

void Engine::AdvanceTime() {
    const auto elapsed = SinceStart();
    Times& times = state_->times;
    times.unscaled = std::chrono::duration<double>(elapsed).count();
    times.unscaledDelta =
        std::chrono::duration<double>(elapsed - std::exchange(state_->lastFrame, elapsed)).count();
    times.delta = times.unscaledDelta * times.scale;
    times.now += times.delta;
    ++times.frame;
    state_->fixedBacklog = std::min(state_->fixedBacklog + times.delta, kMaxFixedBacklogSeconds);
}

void Engine::Step() {
    AdvanceTime();
    std::vector<Action> posted;
    {
        std::scoped_lock lock(state_->mutex);
        posted.swap(state_->posted);
    }
    for (const Action& action : posted) Contain(action);
    Contain(frameStarted);

    Scene& scene = state_->scene;
    scene.StartNewComponents();
    for (; state_->fixedBacklog >= kFixedStepSeconds; state_->fixedBacklog -= kFixedStepSeconds) {
        scene.RunHook(Scene::Hook::FixedStep);
    }
    scene.RunHook(Scene::Hook::Frame);
    scene.Routines().Resume(RoutineRunner::Phase::Frame);
    scene.RunHook(Scene::Hook::LateFrame);
    Contain(frameEnding);
    scene.Routines().Resume(RoutineRunner::Phase::EndOfFrame);
    scene.FinishDestruction();
    state_->prefs.Commit();
}

void Engine::Run() {
    using namespace std::chrono;
    for (int stop : {SIGTERM, SIGINT}) std::signal(stop, [](int) { stopSignalled = 1; });

    // Frames come from a timer, since rendering stops while nothing moves.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    auto due = steady_clock::now();
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (stopSignalled || QuitRequested()) return loop.quit();
        Step();
        const auto now = steady_clock::now();
        due = std::max(due + nanoseconds(1s) / TargetFrameRate(), now);
        timer.start(round<milliseconds>(due - now));
    });
    timer.start(0);
    loop.exec();
    NotifyQuit();
}

void Engine::Quit() { state_->quitRequested = true; }
bool Engine::QuitRequested() const { return state_->quitRequested; }
int Engine::TargetFrameRate() const { return state_->targetFrameRate; }
void Engine::SetTargetFrameRate(int framesPerSecond) {
    state_->targetFrameRate = std::max(framesPerSecond, 1);
}
const Engine::Times& Engine::FrameTimes() const { return state_->times; }
void Engine::SetTimeScale(double scale) { state_->times.scale = std::max(scale, 0.0); }
std::chrono::nanoseconds Engine::SinceStart() const {
    return state_->options.clock->Steady() - state_->started;
}
bool Engine::IsFocused() const { return state_->focused; }
bool Engine::IsPaused() const { return state_->paused; }

void Engine::SetFocused(bool focused) {
    if (std::exchange(state_->focused, focused) != focused) state_->scene.TellFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused) return;
    state_->scene.TellPause(paused);
    if (paused) state_->prefs.Save();
}

void Engine::NotifyQuit() {
    state_->scene.TellQuit();
    state_->prefs.Save();
}

}  // namespace brisko
