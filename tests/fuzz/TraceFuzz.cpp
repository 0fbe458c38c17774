// Fuzz target: the trace import as a whole (part header, block walk, packed and plain blocks,
// the dumps). Whatever the part holds, the import answers one of its codes, leaves nothing in the
// temporary folder or beside the trace, and a trace it takes gives a model it can import and a
// unit list that starts with the controller.
#include <cstdint>
#include <string>
#include <vector>

#include "files/CFileOperation.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempDir.h"

namespace {

using fuzz::Require;

constexpr const char* kPartName = "TRACE1.dat";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = fuzz::FreshFolder("trace");
    const std::string path = fuzz::WriteWorkFile(std::string("trace/") + kPartName, fuzz::AsText(data, size));
    CFileOperation op;
    op.m_IniSetting = fuzz::Settings(1);
    const int code = op.TraceFile_Load(path);
    Require(code >= 0 && code <= 10, "the import answers one of its codes");
    Require(testing_support::EntriesOf(fuzz::TempRoot()).empty(), "nothing is left in the temporary folder");
    Require(testing_support::EntriesOf(folder) == std::vector<std::string>{kPartName},
            "nothing is written beside the trace");
    if (code != 0) return 0;
    const int model = op.Get_Model();
    Require(model == 0 || model == 1 || model == 2 || model == 3 || model == 5,
            "an imported model is 0-3 or 5");
    std::vector<UnitRecord> units;
    op.Get_Const_Data_Array(units);
    Require(!units.empty() && units.size() <= 98, "an import gives the controller and at most 97 units");
    Require(units.front().UnitData == (model <= 1   ? "ORN210"
                                       : model <= 3 ? "ORN230"
                                                    : "ORN250"),
            "the controller comes first");
    return 0;
}
