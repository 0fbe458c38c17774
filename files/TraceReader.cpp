#include "files/TraceReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "files/TraceInfo.h"
#include "files/TraceResultCodes.h"
#include "platform/core/Folder.h"
#include "platform/core/TraceLog.h"

namespace {

constexpr std::uint64_t kPartHeaderSize = 64;

// Whether the block's data lies whole in the part.
bool WithinPart(const MmBlockScanner::Block& block, const core::File& part) {
    const std::uint64_t size = part.Size();
    return block.size <= size - std::min(size, block.start);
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
    const core::File& chosen = OpenPart(path);
    if (!chosen.IsOpen()) return trace_rc::kOpenFailed;
    if (int code = checkFileInfo(chosen); code != trace_rc::kOk) return code;
    std::array<unsigned char, 5> bytes{};
    if (chosen.ReadAt(36, bytes.data(), bytes.size()) != bytes.size()) return trace_rc::kShortRead;
    if (bytes[0] != 0) return trace_rc::kBadHeaderByte;
    m_TraceNo = bytes[4];
    for (int i = 0; i < kDumpCount; ++i) {
        m_DumpFileName[i] = std::string(kDumpTags[i]) + std::to_string(m_TraceNo) + ".DMP";
        m_States[i].tag = kDumpTags[i];
        m_States[i].file = m_Work.Create(m_DumpFileName[i]);
        if (!m_States[i].file.IsOpen()) return trace_rc::kOpenFailed;
    }
    // Every dump is collected in the same pass over the parts. The result is the one that
    // collecting the dumps one after the other would give: the first failure of the first dump
    // that fails, where a fault of the parts themselves fails every dump not failed before it.
    if (int code = collectTagBlocks(path, chosen); code != trace_rc::kOk)
        for (TagState& state : m_States)
            if (state.code == trace_rc::kOk) state.code = code;
    for (const TagState& state : m_States)
        if (state.code != trace_rc::kOk) return state.code;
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

int TraceReader::collectTagBlocks(const std::string& path, const core::File& chosen) {
    std::array<unsigned char, kPartHeaderSize> header{};
    if (chosen.ReadAt(0, header.data(), header.size()) != header.size()) return trace_rc::kShortRead;
    if (header[37] != 1) return iterate_mmblocks(chosen);
    return collectParts(path);
}

// Every "*.dat" file of the chosen part's folder, ordered by the part number of its name.
int TraceReader::collectParts(const std::string& path) {
    const std::string folder = FolderOf(path);
    std::vector<std::string> names = core::ListFolder(folder, ".dat");
    if (names.empty()) return trace_rc::kOpenFailed;
    if (names.size() > kMaxParts) return trace_rc::kRefused;
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return partNumber(a) < partNumber(b);
    });
    unsigned char lastFlag = 0;
    // The part numbers read. The set was checked before the import, but a part removed or
    // replaced since then must not give a plan made of what is left.
    std::array<bool, 256> numberSeen{};
    int lastNumber = -1;
    for (const std::string& name : names) {
        const core::File& part = OpenPart(core::JoinPath(folder, name));
        if (!part.IsOpen()) return trace_rc::kOpenFailed;
        std::array<unsigned char, kPartHeaderSize> header{};
        if (part.ReadAt(0, header.data(), header.size()) != header.size()) return trace_rc::kShortRead;
        lastFlag = header[37];
        if (numberSeen[header[38]]) return trace_rc::kRefused;
        numberSeen[header[38]] = true;
        if (lastFlag == 0) lastNumber = header[38];
        if (int code = iterate_mmblocks(part); code != trace_rc::kOk) return code;
        if (m_States.front().code != trace_rc::kOk) return trace_rc::kOk;
    }
    if (lastFlag == 1) return trace_rc::kRefused;
    // As many parts as the last part's number says, each number once: parts 0 to the last.
    return std::count(numberSeen.begin(), numberSeen.end(), true) == lastNumber + 1 ? trace_rc::kOk
                                                                                    : trace_rc::kRefused;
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

// Hands each block to the dump its name belongs to; a failure of a dump stops its collection
// and that of every later dump, since the first failing dump decides the result. The result is
// a fault of the part itself (7), or 0.
int TraceReader::iterate_mmblocks(const core::File& part) {
    MmBlockScanner scanner(part);
    MmBlockScanner::Block block;
    for (;;) {
        switch (scanner.Next(block)) {
            case MmBlockScanner::Step::kDone:
                return trace_rc::kOk;
            case MmBlockScanner::Step::kMalformed:
                return trace_rc::kShortRead;
            case MmBlockScanner::Step::kBlock:
                break;
        }
        for (TagState& state : m_States) {
            if (state.code != trace_rc::kOk) break;
            if (block.name.compare(0, 4, state.tag) != 0) continue;
            state.code = takeBlock(block, part, state);
            break;
        }
        if (m_States.front().code != trace_rc::kOk) return trace_rc::kOk;
    }
}

std::string TraceReader::BlockName(const TagState& state, const char* extension) const {
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%s%d%05x.%s", state.tag, m_TraceNo, state.k, extension);
    return buf.data();
}

// A block of the tag: the expected plain block is taken where it stands in the part, which must
// hold it whole; the expected archive, or any other block of the tag, is unpacked.
int TraceReader::takeBlock(const MmBlockScanner::Block& block, const core::File& part, TagState& state) {
    const std::string member = BlockName(state, "dmp");
    ++state.k;
    if (block.name != member) return unpackBlock(member, part, block, state);
    if (!WithinPart(block, part)) return trace_rc::kOpenFailed;
    state.dump.Append(part, block.start, block.size);
    return trace_rc::kOk;
}

// Unpacks the member of the archive that the block holds onto the end of the dump's file.
int TraceReader::unpackBlock(const std::string& member, const core::File& part,
                             const MmBlockScanner::Block& block, TagState& state) {
    if (!WithinPart(block, part)) return trace_rc::kShortRead;
    if (!m_Lha) return trace_rc::kUnpackFailed;
    const std::uint64_t before = state.file.Size();
    if (core::Status s = m_Lha->ExtractRange(part, block.start, block.size, member, state.file); !s.ok()) {
        TraceLog("TraceReader::unpackBlock, " + s.detail);
        return trace_rc::kUnpackFailed;
    }
    const std::uint64_t after = state.file.Size();
    if (after < before) return trace_rc::kUnpackFailed;
    state.dump.Append(state.file, before, after - before);
    return trace_rc::kOk;
}
