// Saving and loading the configuration file of the largest plan of each model family, against
// writing its bytes with the same flush and rename, and reading them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/Plans.h"
#include "files/CFileOperation.h"

namespace {

// One family's plan, built once and kept for all benchmarks of that family, with the path of its
// saved file and that file's bytes.
struct Saved {
    std::unique_ptr<CConstCtrl_Base> plan;
    std::string path;
    std::string bytes;
};

// Returns 0 on success, which the benchmarks check; the settings are copied from bench::Settings
// on each call, inside the timed loop.
int SaveFile(CConstCtrl_Base& plan, int code, const std::string& path) {
    CFileOperation op;
    op.m_cls_ConstCtrl = &plan;
    op.m_IniSetting = bench::Settings();
    op.Set_Model(code);
    op.Set_SD_Control(1);
    return op.ConstFile_Save(path);
}

int LoadFile(CConstCtrl_Base& plan, const std::string& path) {
    CFileOperation op;
    op.m_cls_ConstCtrl = &plan;
    op.m_IniSetting = bench::Settings();
    return op.ConstFile_Load(path);
}

const Saved& SavedPlan(const bench::Family& family) {
    static std::vector<Saved> saved(bench::Families().size());
    // The slot is found by the family's position in bench::Families(), so family must be an
    // element of that vector.
    Saved& s = saved[static_cast<std::size_t>(&family - bench::Families().data())];
    // The first call for a family builds the largest plan, saves it under the data folder and
    // reads the file back, so later benchmarks write and read identical bytes.
    if (!s.plan) {
        s.plan = bench::LargestPlan(family.code);
        s.path = bench::DataFolder() + "/plan_" + family.name + ".csv";
        SaveFile(*s.plan, family.code, s.path);
        std::ostringstream bytes;
        bytes << std::ifstream(s.path, std::ios::binary).rdbuf();
        s.bytes = bytes.str();
    }
    return s;
}

void Save(benchmark::State& state, const bench::Family* family) {
    const Saved& s = SavedPlan(*family);
    // The one-time building and saving happen before the reset and outside the timed loop.
    bench::ResetPeakMemory();
    for (auto _ : state) {
        if (SaveFile(*s.plan, family->code, s.path) != 0) state.SkipWithError("save failed");
    }
    // The count of configuration entries becomes the "units" counter.
    state.counters["units"] = static_cast<double>(s.plan->m_ConstData.size());
    bench::ReportPeakMemory(state);
}

void Load(benchmark::State& state, const bench::Family* family) {
    const Saved& s = SavedPlan(*family);
    bench::ResetPeakMemory();
    for (auto _ : state) {
        if (LoadFile(*s.plan, s.path) != 0) state.SkipWithError("load failed");
    }
    state.counters["bytes"] = static_cast<double>(s.bytes.size());
    bench::ReportPeakMemory(state);
}

// The floor of the save: the same bytes into a temporary file, flushed, renamed over the file.
void WriteBytes(benchmark::State& state, const bench::Family* family) {
    const Saved& s = SavedPlan(*family);
    const std::string temp = s.path + ".tmp";
    bench::ResetPeakMemory();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // A failed open gives -1, so the write fails too and the run is marked failed. The rename
        // puts back the same bytes, so the file the loads read stays unchanged.
        if (::write(fd, s.bytes.data(), s.bytes.size()) != static_cast<ssize_t>(s.bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), s.path.c_str()) != 0)
            state.SkipWithError("write failed");
    }
    bench::ReportPeakMemory(state);
}

void ReadBytes(benchmark::State& state, const bench::Family* family) {
    const Saved& s = SavedPlan(*family);
    // The buffer is one byte larger than the file, so a single read asks for the whole file and
    // more.
    std::vector<char> buf(s.bytes.size() + 1);
    bench::ResetPeakMemory();
    for (auto _ : state) {
        const int fd = ::open(s.path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buf.data(), buf.size()));
        ::close(fd);
    }
    bench::ReportPeakMemory(state);
}

// A plan file of about 1 KB: the first lines of the largest ORN QX plan, whole lines only.
const std::string& SmallPlanPath() {
    static const std::string path = [] {
        const Saved& s = SavedPlan(bench::Families()[2]);
        // rfind finds the last newline at or before offset 1024, and the +1 keeps it; were there
        // none, npos + 1 would wrap to 0 and the file would be empty.
        std::string bytes = s.bytes.substr(0, s.bytes.rfind('\n', 1024) + 1);
        const std::string small = bench::DataFolder() + "/plan_1KB.csv";
        std::ofstream(small, std::ios::binary) << bytes;
        return small;
    }();
    return path;
}

void LoadSmall(benchmark::State& state) {
    // The plan only receives the loaded data; the 1 KB file replaces none of the saved files.
    const Saved& s = SavedPlan(bench::Families()[2]);
    const std::string& path = SmallPlanPath();
    bench::ResetPeakMemory();
    for (auto _ : state) {
        if (LoadFile(*s.plan, path) != 0) state.SkipWithError("load failed");
    }
    bench::ReportPeakMemory(state);
}

void ReadSmall(benchmark::State& state) {
    const std::string& path = SmallPlanPath();
    std::vector<char> buf(2048);
    bench::ResetPeakMemory();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buf.data(), buf.size()));
        ::close(fd);
    }
    bench::ReportPeakMemory(state);
}

// Runs at static initialization, before main passes the flags to the library. Each family gets
// four benchmarks and two figure pairs. For a family named "x", "config_save/x" is paired with
// "write_bytes/x", and their first differing part, "write_bytes", is printed as the floor label.
const bool kRegistered = [] {
    benchmark::RegisterBenchmark("config_load/plan_1KB", LoadSmall)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("read_bytes/plan_1KB", ReadSmall)->Unit(benchmark::kMicrosecond);
    bench::AddFigure("config_load/plan_1KB", "read_bytes/plan_1KB");
    for (const bench::Family& f : bench::Families()) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark(("config_save/" + name).c_str(), Save, &f)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("write_bytes/" + name).c_str(), WriteBytes, &f)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("config_load/" + name).c_str(), Load, &f)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("read_bytes/" + name).c_str(), ReadBytes, &f)
            ->Unit(benchmark::kMicrosecond);
        bench::AddFigure("config_save/" + name, "write_bytes/" + name);
        bench::AddFigure("config_load/" + name, "read_bytes/" + name);
    }
    return true;
}();

}  // namespace
