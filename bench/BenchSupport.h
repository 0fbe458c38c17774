// BenchSupport.h: what the benchmarks share: the pairs of a figure and the floor it is measured
// against, the peak memory of a run, and the folder of the generated data.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// A figure and the floor it is compared with (empty: printed without a ratio).
struct Figure {
    std::string name;
    std::string floor;
};
std::vector<Figure>& Figures();
// Pairs the benchmark name (the figure) with the benchmark it is compared with.
void AddFigure(const std::string& name, const std::string& floor);

// Forgets the peak memory so far, so that the next reading covers only what follows.
void ResetPeakMemory();
// The peak resident memory of the process since the last reset, in KiB.
double PeakMemoryKiB();
// Sets the peak memory counter of a run; call at the end of a benchmark.
void ReportPeakMemory(benchmark::State& state);

// The folder where generated inputs are kept between runs.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

}  // namespace bench
