#include "files/TraceReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/core/TraceLog.h"
#include "files/TraceInfo.h"
#include "files/TraceResultCodes.h"
#include "platform/core/Folder.h"

namespace {

constexpr std::uint64_t kPartHeaderSize = 64;
constexpr std::size_t kMarkSize = 5;  // "MM", two hexadecimal digits, a blank

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

bool isBlockMark(const std::array<char, kMarkSize>& w) {
    return w[0] == 'M' && w[1] == 'M' && IsHex(w[2]) && IsHex(w[3]) && w[4] == ' ';
}

int blockHeaderLength(const std::array<char, kMarkSize>& w) {
    return HexValue(w[2]) * 16 + HexValue(w[3]);
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One "0x%x" field of the block header text: "0x" and at least one hexadecimal digit, the value
// held in 32 bits as the format's unsigned int holds it.
bool ReadHexField(std::string_view& text, std::uint64_t& value) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    if (text.size() < 3 || text[0] != '0' || text[1] != 'x' || !IsHex(text[2])) return false;
    text.remove_prefix(2);
    value = 0;
    int digits = 0;
    for (; !text.empty() && IsHex(text.front()); text.remove_prefix(1)) {
        value = value * 16 + static_cast<std::uint64_t>(HexValue(text.front()));
        if (value != 0 && ++digits > 8) return false;
    }
    return true;
}

// The block header text read with "%s 0x%x 0x%x": name, an unused number, the data size.
bool ParseBlockHeader(std::string_view text, std::string& name, std::uint64_t& size) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    if (end == 0) return false;
    name.assign(text.substr(0, end));
    text.remove_prefix(end);
    std::uint64_t unused = 0;
    return ReadHexField(text, unused) && ReadHexField(text, size);
}

// Copies count bytes from offset of from to the end of to: 7 on a short read, 10 on a short write.
int copyBytes(const core::File& from, std::uint64_t offset, std::uint64_t count, const core::File& to) {
    std::vector<char> chunk(65536);
    while (count > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, chunk.size()));
        if (from.ReadAt(offset, chunk.data(), want) != want) return trace_rc::kShortRead;
        if (!to.Write({chunk.data(), want})) return trace_rc::kShortWrite;
        offset += want;
        count -= want;
    }
    return trace_rc::kOk;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int ModelKindOf(char letter) {
    switch (letter) {
        case 'W':
            return TraceInfo::kOrn210;
        case 'S':
            return TraceInfo::kOrn230;
        case 'H':
        case 'D':
            return TraceInfo::kOrn250;
        default:
            return 0;
    }
}

}  // namespace

TraceReader::TraceReader(const CIniSetting& settings, const core::LhaLibrary* lha,
                         const core::TempFolder& work)
    : m_IniSetting(settings), m_Lha(lha), m_Work(work) {}

int TraceReader::extractDumps(const std::string& path) {
    // Only a plain file is a trace part: a folder cannot be read and a FIFO would block the open.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return trace_rc::kOpenFailed;
    core::File chosen = core::File::OpenRead(path);
    if (!chosen.IsOpen()) return trace_rc::kOpenFailed;
    if (int code = checkFileInfo(chosen); code != trace_rc::kOk) return code;
    std::array<unsigned char, 5> bytes{};
    if (chosen.ReadAt(36, bytes.data(), bytes.size()) != bytes.size()) return trace_rc::kShortRead;
    if (bytes[0] != 0) return trace_rc::kBadHeaderByte;
    m_TraceNo = bytes[4];
    for (int i = 0; i < kDumpCount; ++i) {
        m_DumpFileName[i] = std::string(kDumpTags[i]) + std::to_string(m_TraceNo) + ".DMP";
        core::File dump = m_Work.Create(m_DumpFileName[i]);
        if (!dump.IsOpen()) return trace_rc::kOpenFailed;
        TagState state{kDumpTags[i], dump};
        if (int code = collectTagBlocks(path, chosen, state); code != trace_rc::kOk) return code;
    }
    return trace_rc::kOk;
}

int TraceReader::checkFileInfo(const core::File& part) {
    std::array<char, 9> mark{};
    if (part.ReadAt(5, mark.data(), mark.size()) != mark.size() ||
        std::string_view(mark.data(), mark.size()) != "FILE_INFO")
        return trace_rc::kNoFileInfo;
    std::array<char, 33> header{};
    if (part.ReadAt(36, header.data(), header.size()) != header.size()) return trace_rc::kShortRead;
    m_TraceVersion.assign(header.data() + 8, 8);
    // The version characters compare by their unsigned byte values.
    std::array<unsigned char, 8> v{};
    std::copy(m_TraceVersion.begin(), m_TraceVersion.end(), v.begin());
    if (v[1] != '9' || v[2] < '1') return trace_rc::kBadVersion;
    m_ONOFF_HDD = (v[2] >= '4' || (v[2] == '3' && v[3] >= '7')) ? 1 : 0;
    if (m_ONOFF_HDD == 1 && m_IniSetting.m_360HDD == "off") return trace_rc::kRefused;
    m_ModelKind = ModelKindOf(static_cast<char>(v[7]));
    if (m_ModelKind == 0) return trace_rc::kBadVersion;
    const std::string* names[] = {&m_IniSetting.m_CTL1, &m_IniSetting.m_CTL2, &m_IniSetting.m_CTL3};
    if (*names[m_ModelKind - TraceInfo::kOrn210] == "off") return trace_rc::kRefused;
    return trace_rc::kOk;
}

int TraceReader::collectTagBlocks(const std::string& path, const core::File& chosen, TagState& state) {
    std::array<unsigned char, kPartHeaderSize> header{};
    if (chosen.ReadAt(0, header.data(), header.size()) != header.size()) return trace_rc::kShortRead;
    if (header[37] != 1) return iterate_mmblocks(chosen, state);
    return collectParts(path, state);
}

// Every "*.dat" file of the chosen part's folder, ordered by the part number of its name.
int TraceReader::collectParts(const std::string& path, TagState& state) {
    const std::string folder = FolderOf(path);
    std::vector<std::string> names = core::ListFolder(folder, ".dat");
    if (names.empty()) return trace_rc::kOpenFailed;
    if (names.size() > kMaxParts) return trace_rc::kRefused;
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return partNumber(a) < partNumber(b);
    });
    unsigned char lastFlag = 0;
    for (const std::string& name : names) {
        core::File part = core::File::OpenRead(core::JoinPath(folder, name));
        if (!part.IsOpen()) return trace_rc::kOpenFailed;
        std::array<unsigned char, kPartHeaderSize> header{};
        if (part.ReadAt(0, header.data(), header.size()) != header.size()) return trace_rc::kShortRead;
        lastFlag = header[37];
        if (int code = iterate_mmblocks(part, state); code != trace_rc::kOk) return code;
    }
    return lastFlag == 1 ? trace_rc::kRefused : trace_rc::kOk;
}

// Scans the name up to its first "." for the last run of digits; a run ends the scan when "S",
// "C" or "E" and then "." follow it. Runs of 1 to 4 digits give their value, others 0.
int TraceReader::partNumber(std::string_view fileName) {
    fileName = fileName.substr(0, std::min<std::size_t>(fileName.size(), 260));
    std::string run;
    for (std::size_t i = 0; i < fileName.size() && fileName[i] != '.'; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(fileName[i]))) {
            run.clear();
            continue;
        }
        run += fileName[i];
        const bool marked = i + 2 < fileName.size() &&
                            std::string_view("SCE").find(fileName[i + 1]) != std::string_view::npos &&
                            fileName[i + 2] == '.';
        if (marked) break;
    }
    return (run.empty() || run.size() > 4) ? 0 : std::stoi(run);
}

int TraceReader::iterate_mmblocks(const core::File& part, TagState& state) {
    const std::uint64_t end = part.Size();
    std::uint64_t pos = kPartHeaderSize;
    for (;;) {
        std::array<char, kMarkSize> window{};
        if (pos > end || end - pos < kMarkSize) return trace_rc::kOk;
        part.ReadAt(pos, window.data(), window.size());
        while (!isBlockMark(window)) {
            if (pos + kMarkSize >= end) return trace_rc::kShortRead;
            std::rotate(window.begin(), window.begin() + 1, window.end());
            part.ReadAt(pos + kMarkSize, &window.back(), 1);
            ++pos;
        }
        const int length = blockHeaderLength(window);
        std::string text(static_cast<std::size_t>(length), '\0');
        if (part.ReadAt(pos + kMarkSize, text.data(), text.size()) != text.size())
            return trace_rc::kShortRead;
        std::string name;
        std::uint64_t size = 0;
        if (!ParseBlockHeader(text, name, size)) return trace_rc::kShortRead;
        const std::uint64_t start = pos + kMarkSize + static_cast<std::uint64_t>(length);
        if (int code = takeBlock(name, part, start, size, state); code != trace_rc::kOk) return code;
        pos = start + size;
    }
}

std::string TraceReader::BlockName(const TagState& state, const char* extension) const {
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%s%d%05x.%s", state.tag, m_TraceNo, state.k, extension);
    return buf.data();
}

int TraceReader::takeBlock(const std::string& name, const core::File& part, std::uint64_t start,
                           std::uint64_t size, TagState& state) {
    const std::string archive = BlockName(state, "lzh");
    const std::string member = BlockName(state, "dmp");
    if (name == member) {
        ++state.k;
        return copyBytes(part, start, size, state.dump) == trace_rc::kOk ? trace_rc::kOk
                                                                         : trace_rc::kOpenFailed;
    }
    if (name != archive && name.compare(0, 4, state.tag) != 0) return trace_rc::kOk;
    ++state.k;
    return unpackBlock(archive, member, part, start, size, state.dump);
}

// Writes the block into the archive file, unpacks its member and appends the member to the dump.
int TraceReader::unpackBlock(const std::string& archive, const std::string& member, const core::File& part,
                             std::uint64_t start, std::uint64_t size, const core::File& dump) {
    {
        core::File packed = m_Work.Create(archive);
        if (!packed.IsOpen()) return trace_rc::kOpenFailed;
        if (int code = copyBytes(part, start, size, packed); code != trace_rc::kOk) return code;
    }
    if (!m_Lha) return trace_rc::kUnpackFailed;
    if (core::Status s = m_Lha->Extract(core::JoinPath(m_Work.Path(), archive), member, m_Work.Path());
        !s.ok()) {
        TraceLog("TraceReader::unpackBlock, " + s.detail);
        return trace_rc::kUnpackFailed;
    }
    if (!m_Work.Remove(archive)) return trace_rc::kDeleteFailed;
    core::File unpacked = m_Work.Open(member);
    if (!unpacked.IsOpen()) return trace_rc::kOpenFailed;
    const int code = copyBytes(unpacked, 0, unpacked.Size(), dump);
    unpacked.Close();
    m_Work.Remove(member);
    return code == trace_rc::kOk ? trace_rc::kOk : trace_rc::kOpenFailed;
}
