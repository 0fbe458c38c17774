// A program that imports one trace the way the editor does, through a file operation object;
// the trace benchmarks run it as a process of its own. Exit status: the import's result.
#include "bench/PeakReport.h"
#include "files/CFileOperation.h"
#include "tests/files/TraceBuilder.h"

int main(int argc, char** argv) {
    bench::WritePeakAtExit();
    if (argc != 2) return 99;
    CFileOperation op;
    op.m_IniSetting = trace_test::Orn210Settings();
    op.m_IniSetting.m_DRIVE_BOX2 = "QLA";
    return op.TraceFile_Load(argv[1]);
}
