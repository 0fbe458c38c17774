// Fuzz target: the LHA stand-in. Whatever the archive holds, extracting a member either leaves
// exactly that member in the folder, no longer than the stand-in allows, or leaves nothing.
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LhaLibrary.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempDir.h"

namespace {

using fuzz::Require;

const core::LhaLibrary& Lha() {
    static const std::unique_ptr<core::LhaLibrary> lha = core::LhaLibrary::Load();
    Require(lha != nullptr, "liblhasa.so.0 loads");
    return *lha;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string archive = fuzz::WriteWorkFile("block.lzh", fuzz::AsText(data, size));
    // The member the seeds hold, and the same name in other case.
    for (const std::string member : {"CHKF100000.dmp", "chkf100000.DMP"}) {
        const std::string out = fuzz::FreshFolder("out");
        const core::Status status = Lha().Extract(archive, member, out);
        const std::vector<std::string> left = testing_support::EntriesOf(out);
        if (!status.ok()) {
            Require(left.empty(), "a failed extraction leaves nothing");
            continue;
        }
        Require(left == std::vector<std::string>{member}, "an extraction leaves the member alone");
        struct stat st {};
        Require(::stat((out + "/" + member).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                    static_cast<std::uint64_t>(st.st_size) <= core::LhaLibrary::kMaxMemberLength,
                "the member is a plain file within the length limit");
    }
    return 0;
}
