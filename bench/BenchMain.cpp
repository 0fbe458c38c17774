// The benchmark program: runs the benchmarks given on the command line (Google Benchmark's
// flags), then prints for each figure its median time, the median of its floor measured in the
// same run, their ratio, and the peak memory of the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench/BenchSupport.h"

namespace {

struct Median {
    double micros = 0;
    double peakKiB = 0;
    double units = 0;
};

// Keeps the medians of the repeated runs and shows progress on the console.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            Median& m = m_Medians[run.run_name.function_name];
            m.micros = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto peak = run.counters.find("peak_kib");
            if (peak != run.counters.end()) m.peakKiB = peak->second.value;
            const auto units = run.counters.find("units");
            if (units != run.counters.end()) m.units = units->second.value;
        }
    }
    const std::map<std::string, Median>& Medians() const { return m_Medians; }

  private:
    std::map<std::string, Median> m_Medians;
};

std::string Time(double micros) {
    char text[32];
    if (micros >= 1e6)
        std::snprintf(text, sizeof text, "%.3f s", micros / 1e6);
    else if (micros >= 1e3)
        std::snprintf(text, sizeof text, "%.3f ms", micros / 1e3);
    else if (micros >= 1)
        std::snprintf(text, sizeof text, "%.2f us", micros);
    else
        std::snprintf(text, sizeof text, "%.1f ns", micros * 1e3);
    return text;
}

// What tells a floor from its figure: the first part of its name (parts split at "/") that differs.
std::string FloorLabel(const std::string& figure, const std::string& floor) {
    std::size_t a = 0, b = 0;
    for (;;) {
        const std::size_t endA = std::min(figure.find('/', a), figure.size());
        const std::size_t endB = std::min(floor.find('/', b), floor.size());
        if (figure.compare(a, endA - a, floor, b, endB - b) != 0 || endB == floor.size())
            return floor.substr(b, endB - b);
        a = std::min(endA + 1, figure.size());
        b = endB + 1;
    }
}

void PrintTable(const std::map<std::string, Median>& medians) {
    std::printf("\n%-46s %12s %-17s %12s %7s %9s %10s\n", "figure", "median", "floor", "", "ratio",
                "peak MiB", "per unit");
    for (const bench::Figure& f : bench::Figures()) {
        const auto figure = medians.find(f.name);
        if (figure == medians.end()) continue;
        const auto floor = f.floor.empty() ? medians.end() : medians.find(f.floor);
        std::string label = "-", floorText = "", ratioText = "-";
        if (floor != medians.end() && floor->second.micros > 0) {
            label = FloorLabel(f.name, f.floor);
            floorText = Time(floor->second.micros);
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f", figure->second.micros / floor->second.micros);
            ratioText = ratio;
        }
        const std::string perUnit =
            f.perUnit && figure->second.units > 0 ? Time(figure->second.micros / figure->second.units) : "";
        std::printf("%-46s %12s %-17s %12s %7s %9.1f %10s\n", f.name.c_str(),
                    Time(figure->second.micros).c_str(), label.c_str(), floorText.c_str(), ratioText.c_str(),
                    figure->second.peakKiB / 1024, perUnit.c_str());
    }
    for (const std::string& note : bench::Notes()) std::printf("%s\n", note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Our own flag, taken out before the library reads the others.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0)
            bench::SetDataFolder(argv[i] + 7);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter.Medians());
    std::fflush(stdout);
    bench::RunAtEnd();
    benchmark::Shutdown();
    return 0;
}
