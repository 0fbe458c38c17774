// TraceReader.h: reads the parts of a maintenance trace: checks the part header, walks the MM
// blocks of every part once and assembles the CHKF, UWWN, BKRT and DI2O dumps from them. A plain
// block stays where it is in its part; an LHA-packed block is unpacked straight into the dump's
// file in a private work folder.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "files/MmBlockScanner.h"
#include "files/TraceDump.h"
#include "platform/core/File.h"
#include "platform/core/LhaLibrary.h"
#include "platform/core/TempFolder.h"
#include "settings/CIniSetting.h"

class TraceReader {
  public:
    static constexpr int kDumpCount = 4;
    static constexpr std::array<const char*, kDumpCount> kDumpTags{"CHKF", "UWWN", "BKRT", "DI2O"};
    // A multi-part trace folder holding more "*.dat" files than this is refused.
    static constexpr std::size_t kMaxParts = 256;

    // lha may be null (the library is missing): a packed block then fails to unpack.
    TraceReader(const CIniSetting& settings, const core::LhaLibrary* lha, const core::TempFolder& work);

    // Checks the chosen part and assembles the four dumps; 0 or a code of TraceResultCodes.h. Call
    // it once.
    int extractDumps(const std::string& path);
    // The dump of the tag of that index, readable as long as this reader lives.
    const TraceDump& Dump(int index) const { return m_States[index].dump; }

    const std::string& TraceVersion() const { return m_TraceVersion; }
    int ModelKind() const { return m_ModelKind; }
    int ONOFF_HDD() const { return m_ONOFF_HDD; }
    // The old dump layout (BKRT in place of DI2O).
    bool IsOldLayout() const {
        return m_TraceVersion.size() > 2 && static_cast<unsigned char>(m_TraceVersion[2]) < '2';
    }
    // Names of the four dump files (of the unpacked blocks) in the work folder, in tag order.
    const std::array<std::string, kDumpCount>& DumpFileName() const { return m_DumpFileName; }

    // The part number that the digits of a file name give (see the .cpp).
    static int partNumber(std::string_view fileName);

  private:
    // One dump being collected: the file of its unpacked blocks, the dump, the number of its blocks
    // taken so far, and the first failure met while collecting it.
    struct TagState {
        const char* tag = nullptr;
        core::File file;
        TraceDump dump;
        std::uint32_t k = 0;
        int code = 0;
    };

    int checkFileInfo(const core::File& part);
    int collectTagBlocks(const std::string& path, const core::File& chosen);
    int collectParts(const std::string& path);
    int iterate_mmblocks(const core::File& part);
    int takeBlock(const MmBlockScanner::Block& block, const core::File& part, TagState& state);
    int unpackBlock(const std::string& member, const core::File& part, const MmBlockScanner::Block& block,
                    TagState& state);
    std::string BlockName(const TagState& state, const char* extension) const;
    // The parts read, open while their plain blocks may be read; a deque keeps them in place.
    const core::File& OpenPart(const std::string& path) {
        return m_Parts.emplace_back(core::File::OpenRead(path));
    }

    const CIniSetting& m_IniSetting;
    const core::LhaLibrary* m_Lha;
    const core::TempFolder& m_Work;
    std::string m_TraceVersion;
    int m_ModelKind = 0;
    int m_ONOFF_HDD = 0;
    int m_TraceNo = 0;
    std::array<std::string, kDumpCount> m_DumpFileName;
    std::array<TagState, kDumpCount> m_States;
    std::deque<core::File> m_Parts;
};
