// TraceImport.h: imports the configuration of an installed array from a maintenance trace: reads
// its dumps (unpacked blocks into files of a private temporary folder), parses them and keeps the
// model code, the options and the unit records that the file operation object hands to the editor.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/CIniSetting.h"
#include "model/UnitRecord.h"
#include "platform/core/LhaLibrary.h"

class TraceImport {
  public:
    // lha may be null when the library is missing; a packed block then gives 8.
    TraceImport(const CIniSetting& settings, const core::LhaLibrary* lha);

    // Reads the trace whose chosen part is path; 0 or a code of TraceResultCodes.h. The
    // temporary folder and every file in it are gone when this returns, on every path.
    int TraceFile_Load(const std::string& path);

    const std::string& TraceVersion() const { return m_TraceVersion; }
    int Get_ONOFF_HDD() const { return m_ONOFF_HDD; }
    const std::array<std::string, 4>& DumpFileName() const { return m_DumpFileName; }
    // Set by a successful load only.
    int Get_Model() const { return m_Model; }
    int Get_Edit_Mode() const { return m_Edit_Mode; }
    int Get_SD_Control() const { return m_SD_Control; }
    const std::vector<UnitRecord>& ConstData() const { return m_ConstData; }

  private:
    int Load(const std::string& path);

    const CIniSetting& m_IniSetting;
    const core::LhaLibrary* m_Lha;
    std::string m_TraceVersion;
    int m_ONOFF_HDD = 0;
    std::array<std::string, 4> m_DumpFileName;
    int m_Model = -1;
    int m_Edit_Mode = 0;
    int m_SD_Control = 0;
    std::vector<UnitRecord> m_ConstData;
};
