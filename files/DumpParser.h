// DumpParser.h: parses the CHKF, UWWN, BKRT and DI2O dumps of a maintenance trace into the trace
// information, and turns that into the imported configuration: model code, controller flag and
// unit records, the controller first.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/CIniSetting.h"
#include "files/TraceInfo.h"
#include "model/UnitRecord.h"
#include "files/TraceDump.h"

class DumpParser {
  public:
    struct TypeRow;  // one type code of a dump

    DumpParser(const CIniSetting& settings, int modelKind, bool oldLayout);

    // Each parser reads its dump and returns 0 or a code of TraceResultCodes.h.
    int parseCHKF(const TraceDump& dump);
    int parseUWWN(const TraceDump& dump);
    int parseBKRT(const TraceDump& dump);
    int parseDI2O(const TraceDump& dump);

    const TraceInfo& Info() const { return m_TraceInfo; }
    int Get_Model() const { return m_Model; }
    int Get_Edit_Mode() const { return m_Edit_Mode; }
    int Get_SD_Control() const { return m_SD_Control; }
    // The imported units, filled by a successful parseBKRT or parseDI2O.
    const std::vector<UnitRecord>& ConstData() const { return m_ConstData; }

  private:
    int takeUnit(const TypeRow& row, int unitNo, int pathNo, const std::string* boxCode);
    const std::string& SettingsName(const TypeRow& row) const;
    void findLastUnit(int bound);
    int nextPathNo();
    int makeUnitRecords();

    const CIniSetting& m_IniSetting;
    const bool m_OldLayout;
    TraceInfo m_TraceInfo;
    std::array<std::string, TraceInfo::kUnitCount> m_BoxCode;
    int m_DriveSize = 0;
    int m_ScanUnitNum = 0;
    int m_LastUnitNo = -1;  // -1: none
    int m_PathNo = 0;
    int m_PathMax = 0;
    int m_Model = -1;
    int m_Edit_Mode = 0;
    int m_SD_Control = 0;
    std::vector<UnitRecord> m_ConstData;
};
