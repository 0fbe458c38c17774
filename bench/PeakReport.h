// PeakReport.h: lets a benchmark program write its peak resident memory (KiB) at exit into the
// file that the environment variable TARN_BENCH_PEAK names, for the benchmark that ran it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

inline void WritePeakAtExit() {
    std::atexit([] {
        const char* path = std::getenv("TARN_BENCH_PEAK");
        if (!path) return;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) std::ofstream(path) << std::stod(line.substr(6));
    });
}

}  // namespace bench
