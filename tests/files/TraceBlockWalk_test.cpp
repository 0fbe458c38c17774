// The block walk reads each part once for all four dumps, through a buffer, and gives the
// results that collecting the dumps one after the other gives.
#include <gtest/gtest.h>

#include "files/TraceImport.h"
#include "files/TraceResultCodes.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"

namespace {

using namespace trace_test;

// Writes the trace as T0.dat in a fresh folder and runs TraceImport on it with ORN210 settings and
// the loaded LHA library. It copies the imported units out only when a vector is given.
int Import(const std::string& trace, std::vector<UnitRecord>* units = nullptr) {
    testing_support::TempDir dir;
    const auto lha = core::LhaLibrary::Load();
    const CIniSetting settings = Orn210Settings();
    TraceImport import(settings, lha.get());
    const int code = import.TraceFile_Load(dir.Write("T0.dat", trace));
    if (units) *units = import.ConstData();
    return code;
}

// Bytes without a block mark that hold many of its pieces.
std::string Gap(std::size_t size) {
    // Each piece holds "MM" marks that are never followed by the two hex digits and the space that
    // Block puts after "MM". So a walk that takes them for block marks goes wrong.
    const std::string piece = "xMMMM0 MM1G M";
    std::string gap;
    while (gap.size() < size) gap += piece;
    gap.resize(size);
    return gap;
}

TEST(TraceBlockWalk, FindsBlocksAfterGapsOfAnySizeAcrossTheReadBuffer) {
    const std::string chkf = PlainBlock("CHKF", 1, 0, Chkf("SER1", 0));
    const std::string rest =
        PlainBlock("UWWN", 1, 0, Uwwn({"", "B1"})) + PlainBlock("DI2O", 1, 0, Di2o({{20, 0, 0}, {19, 1, 1}}));
    // Header gives 64 bytes, so a first gap of buffer - 64 starts CHKF exactly at the second
    // buffer, and buffer - 64 - 3 splits its mark across the boundary. With buffer - 64 -
    // chkf.size() - 2, CHKF ends two bytes before the buffer's end and the second gap crosses it.
    const std::size_t buffer = 1 << 20;
    for (std::size_t gap : {std::size_t{0}, std::size_t{1}, std::size_t{4}, buffer - 64 - 3, buffer - 64,
                            buffer - 64 - chkf.size() - 2, buffer + 7, 3 * buffer}) {
        SCOPED_TRACE(gap);
        std::vector<UnitRecord> units;
        ASSERT_EQ(Import(Header({}) + Gap(gap) + chkf + Gap(gap) + rest + Gap(4), &units), trace_rc::kOk);
        ASSERT_EQ(units.size(), 2u);
        EXPECT_EQ(units[1].SerialNo, "B1");
    }
    // More than a buffer of mark-free bytes after the last block is expected to end as kShortRead.
    EXPECT_EQ(Import(Header({}) + chkf + rest + Gap(buffer + 5)), trace_rc::kShortRead);
}

TEST(TraceBlockWalk, TheFirstDumpToFailDecidesWhereverItFailsInTheFile) {
    const std::string badUwwn = Block(BlockName("UWWN", 1, 0, "lzh"), "no archive");
    const std::string chkf = PlainBlock("CHKF", 1, 0, Chkf("SER1", 0));
    struct Case {
        const char* name;
        std::string blocks;
        int code;
    };
    // The expected code is the one that collecting the dumps one after the other meets first, not
    // the failure nearest the start of the file. A broken UWWN block ahead of a malformed or cut
    // part still gives kShortRead, while a broken CHKF block ahead of a cut one gives
    // kUnpackFailed.
    const Case kCases[] = {
        {"LaterDumpFailsFirstThenThePartIsMalformed", badUwwn + chkf + "MM0G x", trace_rc::kShortRead},
        {"LaterDumpFailsFirstThenAnEarlierDumpFails",
         badUwwn + PackedBlock("CHKF", 1, 0, Chkf("S", 0)).substr(0, 60), trace_rc::kShortRead},
        {"EarlierDumpFailsFirstThenALaterOne",
         Block(BlockName("CHKF", 1, 0, "lzh"), "junk") + chkf.substr(0, 50), trace_rc::kUnpackFailed},
        {"OnlyALaterDumpFails", chkf + badUwwn, trace_rc::kUnpackFailed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Import(Header({}) + c.blocks), c.code);
    }
}

}  // namespace
