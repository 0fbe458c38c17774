/*
 * Checks trace_parts::CheckTraceParts, which takes one file of a trace folder, checks whether the
 * folder's .dat files form one complete set of parts, and on success writes part 0's path to its
 * out argument. Each case builds part files from a trace_test::Header whose identification bytes
 * and length are overwritten. Complete sets are checked from every part in turn, and refused ones
 * from their first part. Refused and unopenable sets must leave the out argument empty.
 */
#include "app/TracePartSet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/files/TraceBuilder.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

// One ".dat" entry of the folder: a part header with its number, last-part flag, trace number
// and identification bytes, or a shorter file.
struct Part {
    std::string name;
    int number = 0;
    bool last = true;
    int traceNo = 1;
    std::string id = "IDENT-01";
    std::size_t length = 64;
};

// Puts the id at offset 52 and then zero-pads or truncates to length; a length of 63 leaves a file
// one byte shorter than the default 64.
std::string PartBytes(const Part& p) {
    std::string bytes = trace_test::Header({.traceNo = static_cast<std::uint8_t>(p.traceNo),
                                            .partNo = static_cast<std::uint8_t>(p.number),
                                            .more = static_cast<std::uint8_t>(p.last ? 0 : 1)});
    bytes.replace(52, 8, p.id);
    bytes.resize(p.length, '\0');
    return bytes;
}

struct Case {
    const char* name;
    std::vector<Part> parts;
    int result;
    const char* partZero = "";  // the name of part 0 on success
};

// Part order comes from the headers, not the names. C.DAT still counts as a part, since without it
// part 1 would be missing, and a 5000-byte file is still a part.
const Case kComplete[] = {
    {"OneUnsplitTrace", {{"T.dat"}}, trace_parts::kOneSet, "T.dat"},
    {"ThreePartsInAnyNameOrder",
     {{"B.dat", 0, false}, {"A.dat", 2, true}, {"C.DAT", 1, false}},
     trace_parts::kOneSet,
     "B.dat"},
    {"LongerFilesCount", {{"T.dat", 0, true, 1, "IDENT-01", 5000}}, trace_parts::kOneSet, "T.dat"},
};

// In ForeignIdentification, X.dat's other id refuses the set although A.dat and B.dat alone would
// be complete. Only a folder with no .dat file at all gives kCannotOpen; an empty .dat gives
// kNotOneSet.
const Case kRefused[] = {
    {"TwoMarkedLast", {{"A.dat", 0, false}, {"B.dat", 1, true}, {"C.dat", 2, true}}, trace_parts::kNotOneSet},
    {"MissingMiddlePart", {{"A.dat", 0, false}, {"C.dat", 2, true}}, trace_parts::kNotOneSet},
    {"NumberTwice", {{"A.dat", 0, false}, {"B.dat", 0, true}}, trace_parts::kNotOneSet},
    {"NoneMarkedLast", {{"A.dat", 0, false}, {"B.dat", 1, false}}, trace_parts::kNotOneSet},
    {"NoPartZero", {{"A.dat", 1, true}, {"B.dat", 5, false}}, trace_parts::kNotOneSet},
    {"ForeignIdentification",
     {{"A.dat", 0, false}, {"B.dat", 1, true}, {"X.dat", 0, true, 1, "IDENT-02"}},
     trace_parts::kNotOneSet},
    {"ForeignTraceNumber", {{"A.dat", 0, false}, {"B.dat", 1, true, 2}}, trace_parts::kNotOneSet},
    {"ShortFileAfterAGoodOne",
     {{"A.dat", 0, false}, {"B.dat", 1, true, 1, "IDENT-01", 63}},
     trace_parts::kNotOneSet},
    {"EmptyFile", {{"A.dat", 0, true, 1, "IDENT-01", 0}}, trace_parts::kNotOneSet},
    {"NoDatFile", {{"T.txt"}}, trace_parts::kCannotOpen},
};

void WriteParts(const TempDir& dir, const std::vector<Part>& parts) {
    for (const Part& p : parts) dir.Write(p.name, PartBytes(p));
}

TEST(TracePartSet, CompleteSetsGiveTheirPartZero) {
    for (const Case& c : kComplete) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteParts(dir, c.parts);
        // Whichever part is chosen, the same part 0 must come back. "stale" shows that the out
        // argument is overwritten.
        for (const Part& chosen : c.parts) {
            std::string partZero = "stale";
            EXPECT_EQ(trace_parts::CheckTraceParts(dir.File(chosen.name), partZero), c.result);
            EXPECT_EQ(partZero, dir.File(c.partZero));
        }
    }
}

TEST(TracePartSet, RefusedSetsKeepNoPartZero) {
    for (const Case& c : kRefused) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteParts(dir, c.parts);
        // Starts non-empty to show that a refusal clears it.
        std::string partZero = dir.File("earlier.dat");
        EXPECT_EQ(trace_parts::CheckTraceParts(dir.File(c.parts.front().name), partZero), c.result);
        EXPECT_EQ(partZero, "");
    }
}

// Each folder holds a good part plus one non-regular .dat entry: a folder in one, a FIFO in the
// other. Opening a FIFO for reading waits for a writer, so the test can only finish if the entry
// is refused before any open.
TEST(TracePartSet, AnEntryThatIsNoRegularFileIsRefusedWithoutBeingOpened) {
    TempDir dir;
    WriteParts(dir, {{"A.dat"}});
    TempDir fifoDir;
    WriteParts(fifoDir, {{"A.dat"}});
    ASSERT_EQ(::mkfifo(fifoDir.File("pipe.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.dat"));
    for (const TempDir* d : {&dir, &fifoDir}) {
        std::string partZero;
        EXPECT_EQ(trace_parts::CheckTraceParts(d->File("A.dat"), partZero), trace_parts::kCannotOpen);
        EXPECT_EQ(partZero, "");
    }
}

TEST(TracePartSet, AnUnreadablePartCannotBeOpened) {
    // Root is not held back by mode bits, so chmod 0 would not make the part unreadable.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    WriteParts(dir, {{"A.dat", 0, false}, {"B.dat", 1, true}});
    // One unreadable part makes the whole set kCannotOpen, even when the chosen part is readable.
    ASSERT_EQ(::chmod(dir.File("B.dat").c_str(), 0), 0);
    std::string partZero;
    EXPECT_EQ(trace_parts::CheckTraceParts(dir.File("A.dat"), partZero), trace_parts::kCannotOpen);
}

TEST(TracePartSet, AFolderWithoutThatFolderCannotBeOpened) {
    // Starts as "stale" to show that a missing folder clears it as well.
    std::string partZero = "stale";
    EXPECT_EQ(trace_parts::CheckTraceParts("/nonexistent-folder-of-traces/T.dat", partZero),
              trace_parts::kCannotOpen);
    EXPECT_EQ(partZero, "");
}

}  // namespace
