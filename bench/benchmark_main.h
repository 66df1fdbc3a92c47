// The mains of the benchmark programs: the runs of Google Benchmark inside an application without a window,
// unless the caller picks a platform.
#pragma once

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/engine/application.h"

#define BRISKO_BENCHMARK_MAIN()                      \
    int main(int argc, char** argv) {                \
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0); \
        const brisko::Application application;       \
        benchmark::Initialize(&argc, argv);          \
        benchmark::RunSpecifiedBenchmarks();         \
    }

// The main of a bench that takes its own figures, `run()` giving the exit status: in a window where there is
// a display, else offscreen.
#define BRISKO_WINDOW_BENCH_MAIN(run)                                                        \
    int main() {                                                                             \
        if (!brisko::Application::HasDisplay()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1); \
        const brisko::Application application;                                               \
        return run();                                                                        \
    }
