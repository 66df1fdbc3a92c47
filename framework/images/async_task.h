// One piece of work on the thread pool, whose result reaches the main thread in a later frame.
#pragma once

#include <any>
#include <functional>

#include "platform/engine/component.h"

namespace brisko {

// A task destroys itself once it has delivered; one that a scene change destroys delivers nothing.
class AsyncTask : public Component {
public:
    // A new task each time.
    static AsyncTask& GetInstance();

    // The pool also unpacks games, so it keeps its own size whatever a task asks for.
    AsyncTask& SetThreadMaxCount(int /*count*/) { return *this; }
    // When it throws, the task completes with an empty result.
    AsyncTask& SetDoInBackground(std::function<std::any()> work);
    AsyncTask& SetOnPostExecute(std::function<void(std::any result)> done);
    AsyncTask& Excute();

private:
    std::function<std::any()> doInBackground_;
    std::function<void(std::any)> onPostExecute_;
};

}  // namespace brisko
