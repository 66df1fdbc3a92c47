// The main of a benchmark program: the runs of Google Benchmark inside an application without a window,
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
