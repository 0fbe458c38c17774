/*
 * Shared registries and helpers for the benchmarks. Figures, notes, end-of-run work and the data
 * folder each live in a function-local static, so benchmark files that register during static
 * initialization find them constructed, whatever the order of files. Peak memory and the program
 * folder come from Linux's /proc: ResetPeakMemory is called before a run and ReportPeakMemory
 * after it.
 */
#include "bench/BenchSupport.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bench {

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

void AddFigure(const std::string& name, const std::string& floor, bool perUnit) {
    Figures().push_back({name, floor, perUnit});
}

std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

void AddNote(const std::string& note) {
    Notes().push_back(note);
}

namespace {
std::vector<std::function<void()>>& EndWork() {
    static std::vector<std::function<void()>> work;
    return work;
}
}  // namespace

void AtEnd(std::function<void()> work) {
    EndWork().push_back(std::move(work));
}

void RunAtEnd() {
    for (const auto& work : EndWork()) work();
}

std::string ProgramFolder() {
    // The link names the running executable; read_symlink throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// Writing 5 to clear_refs resets the process's peak resident set size (VmHWM).
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream value(line.substr(6));
            double kib = 0;
            value >> kib;
            return kib;
        }
    return 0;
}

void ReportPeakMemory(benchmark::State& state) {
    state.counters["peak_kib"] = PeakMemoryKiB();
}

namespace {
std::string& Folder() {
    static std::string folder = "bench-data";
    return folder;
}
}  // namespace

const std::string& DataFolder() {
    return Folder();
}

void SetDataFolder(std::string folder) {
    Folder() = std::move(folder);
}

double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // For 3 s and 250000000 ns this gives 3.25.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace bench
