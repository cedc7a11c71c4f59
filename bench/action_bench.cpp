// The cost of one frame of a scene in which every node runs a repeating action.

#include <benchmark/benchmark.h>

#include "platform/scene/Director.h"

namespace {

using namespace platform;

void stepNodes(benchmark::State& state) {
    using namespace act;
    Director director;
    director.run(sceneOf(nullptr));
    for (int index = 0; index < state.range(0); ++index) {
        const double seconds = 0.5 + 0.001 * (index % 500);
        director.scene()->add(layout())->run(
            forever(together(moveBy(seconds, {10, 0}), fadeTo(seconds, 0)),
                    sineInOut(together(moveBy(seconds, {-10, 0}), fadeIn(seconds)))));
    }
    for ([[maybe_unused]] auto frame : state) director.step(1.0F / 60);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(stepNodes)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
