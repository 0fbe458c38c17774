// TraceReader.h: reads the parts of a maintenance trace: checks the part header, walks the MM
// blocks of every part once and assembles the CHKF, UWWN, BKRT and DI2O dumps from them into
// dump files of a private work folder, unpacking LHA-packed blocks straight into their dump.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/MmBlockScanner.h"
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

    // Checks the chosen part and assembles the four dump files in the work folder; 0 or a code of
    // TraceResultCodes.h.
    int extractDumps(const std::string& path);

    const std::string& TraceVersion() const { return m_TraceVersion; }
    int ModelKind() const { return m_ModelKind; }
    int ONOFF_HDD() const { return m_ONOFF_HDD; }
    // The old dump layout (BKRT in place of DI2O).
    bool IsOldLayout() const {
        return m_TraceVersion.size() > 2 && static_cast<unsigned char>(m_TraceVersion[2]) < '2';
    }
    // Names of the four dump files in the work folder, in tag order.
    const std::array<std::string, kDumpCount>& DumpFileName() const { return m_DumpFileName; }

    // The part number that the digits of a file name give (see the .cpp).
    static int partNumber(std::string_view fileName);

  private:
    // One dump being collected: its file, the number of its blocks taken so far, and the first
    // failure met while collecting it.
    struct TagState {
        const char* tag;
        core::File dump;
        std::uint32_t k = 0;
        int code = 0;
    };
    using TagStates = std::array<TagState, kDumpCount>;

    int checkFileInfo(const core::File& part);
    int collectTagBlocks(const std::string& path, const core::File& chosen, TagStates& states);
    int collectParts(const std::string& path, TagStates& states);
    int iterate_mmblocks(const core::File& part, TagStates& states);
    int takeBlock(const MmBlockScanner::Block& block, const core::File& part, TagState& state);
    int unpackBlock(const std::string& member, const core::File& part, const MmBlockScanner::Block& block,
                    const core::File& dump);
    std::string BlockName(const TagState& state, const char* extension) const;

    const CIniSetting& m_IniSetting;
    const core::LhaLibrary* m_Lha;
    const core::TempFolder& m_Work;
    std::string m_TraceVersion;
    int m_ModelKind = 0;
    int m_ONOFF_HDD = 0;
    int m_TraceNo = 0;
    std::array<std::string, kDumpCount> m_DumpFileName;
};
