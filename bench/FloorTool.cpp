// The floors of the trace benchmarks, each a process of its own like the import: "read FILE"
// reads the bytes of a file; "unpack ARCHIVE..." unpacks the member of each archive into a file
// with liblhasa, linked as usual, and deletes it again.
#include <liblhasa-1.0/lhasa.h>

#include "bench/PeakReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

int Read(const char* path) {
    std::vector<char> buf(1 << 20);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 1;
    while (::read(fd, buf.data(), buf.size()) > 0) {
    }
    ::close(fd);
    return 0;
}

int Unpack(const char* archive, const std::string& out) {
    LHAInputStream* stream = lha_input_stream_from(const_cast<char*>(archive));
    if (!stream) return 1;
    LHAReader* reader = lha_reader_new(stream);
    const bool ok = lha_reader_next_file(reader) &&
                    lha_reader_extract(reader, const_cast<char*>(out.c_str()), nullptr, nullptr);
    lha_reader_free(reader);
    lha_input_stream_free(stream);
    ::unlink(out.c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bench::WritePeakAtExit();
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0) return Read(argv[2]);
    if (argc < 3 || std::strcmp(argv[1], "unpack") != 0) return 99;
    const std::string out = std::string(argv[2]) + ".unpacked";
    for (int i = 2; i < argc; ++i)
        if (Unpack(argv[i], out) != 0) return 1;
    return 0;
}
