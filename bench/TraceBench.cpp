// Trace import against its floors, each run as a program of its own as a user would run it:
// plain traces against reading the same bytes, packed traces against unpacking the same
// archives with liblhasa, and a part with a 1 MiB gap between blocks against reading the part.
// The traces are made once by the test trace builder and jlha and kept in the data folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <liblhasa-1.0/lhasa.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "files/TraceImport.h"
#include "files/TraceReader.h"
#include "platform/core/LhaLibrary.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/LhaArchive.h"

namespace {

namespace fs = std::filesystem;
using namespace trace_test;

constexpr std::size_t kMiB = 1 << 20;
constexpr std::size_t kBlockSize = 5 * kMiB / 2;

enum class Packing { kPlain, kLh0, kLh5 };

struct TraceCase {
    const char* name;
    Packing packing;
    std::size_t megabytes;  // 10: the dumps of a real trace; 40: every dump grown to 10 MiB; 0: a
                            // small trace of the new layout with a gap before its last block
};

const TraceCase kCases[] = {
    {"plain_10MB", Packing::kPlain, 10},    {"plain_40MB", Packing::kPlain, 40},
    {"lh0_10MB", Packing::kLh0, 10},        {"lh0_40MB", Packing::kLh0, 40},
    {"lh5_10MB", Packing::kLh5, 10},        {"lh5_40MB", Packing::kLh5, 40},
    {"plain_1MiB_gap", Packing::kPlain, 0},
};

// Bytes that pack to about half their size and never hold a BKRT half mark ("0" or "1").
std::string Filler(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(0x80 + (random() & 0x0F));
    return bytes;
}

// Bytes without a block mark: any byte, but no "M" after an "M".
std::string Gap(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(random() & 0xFF);
        if (i > 0 && bytes[i] == 'M' && bytes[i - 1] == 'M') bytes[i] = 'm';
    }
    return bytes;
}

// The four dumps of an ORN210 trace in the old layout with a controller entry; with 40, each
// dump is grown to 10 MiB by filler that the parsers never read. With 0, the small dumps of the
// new layout.
std::vector<std::string> Dumps(std::size_t megabytes) {
    if (megabytes == 0) return {Chkf("SER00001", 0x40), Uwwn({"", "B1"}), "", Di2o({{20, 0, 0}, {19, 1, 1}})};
    const std::size_t grown = megabytes == 40 ? 10 * kMiB : 0;
    std::string chkf = Chkf("SER00001", 0x40);
    std::string uwwn = Uwwn({});
    const std::size_t base = 0x82E7C0;
    std::string bkrt = Filler(base + 10368 * 97, 3);
    bkrt[base + 14] = '0', bkrt[base + 81] = 0, bkrt[base + 84] = 0, bkrt[base + 98] = 0x49;
    std::string di2o;
    for (std::string* dump : {&chkf, &uwwn, &bkrt, &di2o})
        if (dump->size() < grown) *dump += Filler(grown - dump->size(), static_cast<unsigned>(dump->size()));
    return {chkf, uwwn, bkrt, di2o};
}

struct TraceFiles {
    std::string trace;
    std::vector<std::string> archives;  // the packed blocks as archive files, for the floor
};

std::string Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TraceFiles Make(const TraceCase& c) {
    const std::string folder = bench::DataFolder() + "/" + c.name;
    TraceFiles files{folder + "/T0.dat", {}};
    const bool made = fs::exists(folder + "/done");
    fs::create_directories(folder);
    std::string trace = made ? "" : Header({.version = c.megabytes == 0 ? "V920000W" : "V910000W"});
    const std::vector<std::string> dumps = Dumps(c.megabytes);
    for (int d = 0; d < TraceReader::kDumpCount; ++d) {
        const std::string tag = TraceReader::kDumpTags[d];
        if (!made && c.megabytes == 0 && d == 3) trace += Gap(kMiB);
        for (std::size_t at = 0, k = 0; at < dumps[d].size(); at += kBlockSize, ++k) {
            const std::string archive = folder + "/" + BlockName(tag, 1, static_cast<int>(k), "lzh");
            if (c.packing != Packing::kPlain) files.archives.push_back(archive);
            if (made) continue;
            const std::string data = dumps[d].substr(at, kBlockSize);
            const std::string member = BlockName(tag, 1, static_cast<int>(k), "dmp");
            if (c.packing == Packing::kPlain) {
                trace += Block(member, data);
                continue;
            }
            const std::string packed = c.packing == Packing::kLh0
                                           ? testing_support::Lh0Archive({{member, data}})
                                           : testing_support::JlhaPack(member, data);
            Write(archive, packed);
            trace += Block(BlockName(tag, 1, static_cast<int>(k), "lzh"), packed);
        }
    }
    if (!made) {
        Write(files.trace, trace);
        Write(folder + "/done", "");
    }
    return files;
}

// The data files of every case, made on first use.
const TraceFiles& Files(const TraceCase& c) {
    static std::vector<TraceFiles> files(std::size(kCases));
    TraceFiles& f = files[static_cast<std::size_t>(&c - kCases)];
    if (f.trace.empty()) f = Make(c);
    return f;
}

// Runs the program with its arguments and waits for it; false when it does not exit with 0.
// cpuSeconds takes the processor time it used (user and system), which the load of a shared
// machine does not change as it changes the wall time.
bool Run(const std::vector<std::string>& args, double& cpuSeconds) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid) return false;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each iteration runs the program once and counts its processor time. The peak memory is the
// program's own (it reports it in its exit handler, see PeakReport.h), read from a file.
void RunEach(benchmark::State& state, std::vector<std::string> args) {
    const std::string peakFile = bench::DataFolder() + "/peak_kib";
    ::setenv("TARN_BENCH_PEAK", peakFile.c_str(), 1);
    for (auto _ : state) {
        double cpu = 0;
        if (!Run(args, cpu)) state.SkipWithError((args[0] + " failed").c_str());
        state.SetIterationTime(cpu);
    }
    std::ifstream peak(peakFile);
    double kib = 0;
    peak >> kib;
    state.counters["peak_kib"] = kib;
}

void Import(benchmark::State& state, const TraceCase* c) {
    RunEach(state, {bench::ProgramFolder() + "/tarn_bench_import", Files(*c).trace});
}

void ReadBytes(benchmark::State& state, const TraceCase* c) {
    RunEach(state, {bench::ProgramFolder() + "/tarn_bench_floor", "read", Files(*c).trace});
}

void Unpack(benchmark::State& state, const TraceCase* c) {
    std::vector<std::string> args{bench::ProgramFolder() + "/tarn_bench_floor", "unpack"};
    for (const std::string& archive : Files(*c).archives) args.push_back(archive);
    RunEach(state, args);
}

// The same measured inside this process, without the start of a program: the import with the
// library loaded beforehand, against reading the bytes or unpacking each archive with liblhasa.
void ImportInProcess(benchmark::State& state, const TraceCase* c) {
    const TraceFiles& files = Files(*c);
    const auto lha = core::LhaLibrary::Load();
    CIniSetting settings = Orn210Settings();
    settings.m_DRIVE_BOX2 = "QLA";
    bench::ResetPeakMemory();
    for (auto _ : state) {
        TraceImport import(settings, lha.get());
        if (import.TraceFile_Load(files.trace) != 0) state.SkipWithError("the import failed");
    }
    bench::ReportPeakMemory(state);
}

void ReadBytesInProcess(benchmark::State& state, const TraceCase* c) {
    const TraceFiles& files = Files(*c);
    std::vector<char> buf(kMiB);
    bench::ResetPeakMemory();
    for (auto _ : state) {
        const int fd = ::open(files.trace.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t total = 0;
        for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) total += static_cast<std::size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    bench::ReportPeakMemory(state);
}

void UnpackInProcess(benchmark::State& state, const TraceCase* c) {
    const TraceFiles& files = Files(*c);
    const std::string out = bench::DataFolder() + "/unpacked.dmp";
    bench::ResetPeakMemory();
    for (auto _ : state)
        for (const std::string& archive : files.archives) {
            LHAInputStream* stream = lha_input_stream_from(const_cast<char*>(archive.c_str()));
            LHAReader* reader = lha_reader_new(stream);
            if (!lha_reader_next_file(reader) ||
                !lha_reader_extract(reader, const_cast<char*>(out.c_str()), nullptr, nullptr))
                state.SkipWithError("unpacking failed");
            lha_reader_free(reader);
            lha_input_stream_free(stream);
            ::unlink(out.c_str());
        }
    bench::ReportPeakMemory(state);
}

using Fn = void (*)(benchmark::State&, const TraceCase*);

// Programs are timed by their processor time, the work inside this process by its own.
void Register(const std::string& name, Fn fn, const TraceCase& c, bool program) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), fn, &c)->Unit(benchmark::kMillisecond);
    if (program) b->UseManualTime();
}

// Registers the import of every case with its floor, as programs and inside this process: plain
// traces and the part with a gap against reading their bytes, packed traces against unpacking
// their archives.
const bool kRegistered = [] {
    for (const TraceCase& c : kCases) {
        const bool plain = c.packing == Packing::kPlain;
        const std::string import = std::string("trace_import/") + c.name;
        Register(import, Import, c, true);
        if (plain) Register(std::string("read_bytes/") + c.name, ReadBytes, c, true);
        if (!plain) {
            Register(std::string("lhasa_unpack/") + c.name, Unpack, c, true);
            bench::AddFigure(import, std::string("lhasa_unpack/") + c.name);
        }
        if (plain) bench::AddFigure(import, std::string("read_bytes/") + c.name);
    }
    for (const TraceCase& c : kCases) {
        const bool plain = c.packing == Packing::kPlain;
        const std::string import = std::string("in_process/trace_import/") + c.name;
        Register(import, ImportInProcess, c, false);
        if (plain) Register(std::string("in_process/read_bytes/") + c.name, ReadBytesInProcess, c, false);
        if (!plain) {
            Register(std::string("in_process/lhasa_unpack/") + c.name, UnpackInProcess, c, false);
            bench::AddFigure(import, std::string("in_process/lhasa_unpack/") + c.name);
        }
        if (plain) bench::AddFigure(import, std::string("in_process/read_bytes/") + c.name);
    }
    return true;
}();

}  // namespace
