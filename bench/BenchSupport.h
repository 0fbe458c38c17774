// BenchSupport.h: what the benchmarks share: the pairs of a figure and the floor it is measured
// against, the peak memory of a run, and the folder of the generated data.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// A figure and the floor it is compared with (empty: printed without a ratio); perUnit: the
// time per unit is printed too (the benchmark counts its units in the counter "units").
struct Figure {
    std::string name;
    std::string floor;
    bool perUnit = false;
};
std::vector<Figure>& Figures();
// Pairs the benchmark name (the figure) with the benchmark it is compared with.
void AddFigure(const std::string& name, const std::string& floor, bool perUnit = false);

// Lines printed under the figures (what was not measured, and why).
std::vector<std::string>& Notes();
void AddNote(const std::string& note);

// Work run once all benchmarks have run and their figures are printed, before the program ends.
void AtEnd(std::function<void()> work);
void RunAtEnd();

// The folder of the benchmark program, where the build puts the programs it runs too.
std::string ProgramFolder();

// Forgets the peak memory so far, so that the next reading covers only what follows.
void ResetPeakMemory();
// The peak resident memory of the process since the last reset, in KiB.
double PeakMemoryKiB();
// Sets the peak memory counter of a run; call at the end of a benchmark.
void ReportPeakMemory(benchmark::State& state);

// The processor time of this thread in seconds, which the load of a shared machine changes less
// than the wall time.
double ThreadSeconds();

// The folder where generated inputs are kept between runs.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

}  // namespace bench
