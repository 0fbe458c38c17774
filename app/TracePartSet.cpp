#include "app/TracePartSet.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/core/File.h"
#include "platform/core/Folder.h"

namespace trace_parts {
namespace {

// The part header and the fields the check reads from it.
constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kLastFlagAt = 37;  // 0: the last part
constexpr std::size_t kPartNoAt = 38;
constexpr std::size_t kTraceNoAt = 40;
constexpr std::size_t kTraceIdAt = 52;
constexpr std::size_t kTraceIdSize = 8;

using Header = std::array<unsigned char, kHeaderSize>;

// Reads the header of one entry. Only a regular file is opened: a folder cannot be read and a
// FIFO would block the open.
int ReadHeader(const std::string& path, Header& header) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return kCannotOpen;
    const core::File file = core::File::OpenRead(path);
    if (!file.IsOpen()) return kCannotOpen;
    if (file.ReadAt(0, header.data(), header.size()) != header.size()) return kNotOneSet;
    return kOneSet;
}

// What the parts seen so far have in common.
struct SetState {
    std::array<bool, 256> numberSeen{};
    bool lastSeen = false;
    int lastNumber = 0;
    int highestNumber = 0;
    int count = 0;
    std::optional<unsigned char> traceNo;
    std::optional<std::string> traceId;
    std::string partZero;
};

int TakePart(const std::string& path, const Header& header, SetState& set) {
    const int number = header[kPartNoAt];
    if (header[kLastFlagAt] == 0) {
        if (set.lastSeen) return kNotOneSet;
        set.lastSeen = true;
        set.lastNumber = number;
    }
    if (set.numberSeen[number]) return kNotOneSet;
    set.numberSeen[number] = true;
    if (number == 0) set.partZero = path;
    set.highestNumber = std::max(set.highestNumber, number);
    if (!set.traceNo) set.traceNo = header[kTraceNoAt];
    if (*set.traceNo != header[kTraceNoAt]) return kNotOneSet;
    const std::string id(header.begin() + kTraceIdAt, header.begin() + kTraceIdAt + kTraceIdSize);
    if (!set.traceId) set.traceId = id;
    if (*set.traceId != id) return kNotOneSet;
    ++set.count;
    return kOneSet;
}

}  // namespace

int CheckTraceParts(const std::string& chosenPath, std::string& partZeroPath) {
    partZeroPath.clear();
    const std::size_t slash = chosenPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : chosenPath.substr(0, slash + 1);
    const std::vector<std::string> names = core::ListFolderAnyKind(folder.empty() ? "." : folder, ".dat");
    if (names.empty()) return kCannotOpen;
    SetState set;
    for (const std::string& name : names) {
        const std::string path = folder + name;
        Header header{};
        if (const int code = ReadHeader(path, header); code != kOneSet) return code;
        if (const int code = TakePart(path, header, set); code != kOneSet) return code;
    }
    // Distinct numbers, none above the last part's, as many as the last number says: 0 to last.
    if (!set.lastSeen || set.count != set.lastNumber + 1 || set.highestNumber > set.lastNumber)
        return kNotOneSet;
    partZeroPath = set.partZero;
    return kOneSet;
}

}  // namespace trace_parts
