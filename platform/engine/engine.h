// One running world: its scene, time, preferences, worker threads and every singleton's instance.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/signal.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"

namespace brisko {

class Preferences;
class Scene;
class ThreadPool;

struct EngineOptions {
    fs::path dataFolder;
    // Laid over the packaged settings; may be empty.
    fs::path settingsFile;
    // Searched before the program's own resource folders.
    std::vector<fs::path> extraResourceRoots;
    // The link that the app was opened with; may be empty.
    std::string launchUrl;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};

// Why the program can't start, in one line for the user.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One exists at a time. Main thread only, except where a comment says otherwise.
class Engine {
public:
    struct Times {
        double now = 0, delta = 0, unscaled = 0, unscaledDelta = 0, scale = 1;
        int64_t frame = 0;
    };

    // Claims the data folder; throws StartupError when it can't be written or is in use.
    explicit Engine(EngineOptions options);
    // Waits for the thread pool, destroys the scene, then the slots, newest first. Tells nobody to quit.
    ~Engine();

    static Engine& Current();  // any thread
    static bool Exists();

    const EngineOptions& Options() const;  // any thread
    const fs::path& DataFolder() const { return Options().dataFolder; }
    Preferences& Prefs();  // any thread
    ThreadPool& Pool();    // any thread
    Scene& CurrentScene();
    Node Root();

    // The engine's one T, made on first use. This is where "static" state lives. Any thread.
    template <class T>
    T& Slot() {
        static constexpr char kKey = 0;
        if (void* existing = FindSlot(&kKey)) return *static_cast<T*>(existing);
        return *static_cast<T*>(AddSlot(&kKey, std::make_shared<T>()));
    }
    // Keeps `object` until the engine ends.
    void Own(std::shared_ptr<void> object);

    // Runs `action` on the main thread at the start of the next frame. Any thread.
    void Post(Action action);

    // Destroys the top-level nodes that are not kept across scenes, runs `build`, and signals sceneLoaded.
    void LoadScene(const Action& build);

    // One frame: posted actions, frameStarted, first-frame hooks, fixed steps, frame hooks, routines, late
    // hooks, frameEnding, end-of-frame routines, destruction, and the preferences' commit.
    void Step();
    // Steps at the target frame rate until Quit, SIGTERM or SIGINT, then calls NotifyQuit.
    void Run();
    void Quit();
    bool QuitRequested() const;

    int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);
    const Times& FrameTimes() const;
    void SetTimeScale(double scale);
    std::chrono::nanoseconds SinceStart() const;  // any thread

    // Told by the window, or by a test; a change reaches every component.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const;
    bool IsPaused() const;
    // Runs every component's quit hook and saves the preferences.
    void NotifyQuit();

    Signal<> frameStarted;
    Signal<> frameEnding;
    Signal<> sceneLoaded;
    Signal<> lowMemory;

private:
    void* FindSlot(const void* key);
    void* AddSlot(const void* key, std::shared_ptr<void> object);
    void AdvanceTime();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brisko
