// CFileOperation.h: one file operation of the configuration editor: writing the configuration
// file of the current model, or reading one back into records of its own that the editor then
// copies into a new model. Made for one command, read through its getters, then dropped.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/CIniSetting.h"
#include "platform/core/TraceLog.h"
#include "files/TraceFormat.h"
#include "model/RackRecord.h"
#include "model/UnitRecord.h"
#include "platform/core/LhaLibrary.h"

class CConstCtrl_Base;

class CFileOperation {
  public:
    using Fields = std::vector<std::string>;

    // Trace levels: entry of an operation (dropped), a warning that does not stop it, an error.
    static constexpr int kCalled = 5;
    static constexpr int kWarning = 7;
    static constexpr int kError = 10;

    CFileOperation() = default;
    CFileOperation(const CFileOperation&) = delete;
    CFileOperation& operator=(const CFileOperation&) = delete;

    // Assigned by the editor before the operation: its settings copy, whose current-language
    // block names the unit types, and the model (not owned; must not be null).
    CIniSetting m_IniSetting;
    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;

    int Get_Model() const;
    void Set_Model(int model);
    int Get_Edit_Mode() const;
    void Set_Edit_Mode(int editMode);
    int Get_SD_Control() const;
    void Set_SD_Control(int sdControl);
    int Get_ONOFF_HDD() const;
    void Set_ONOFF_HDD(int onOff);
    int Get_ONOFF_TRZ() const;
    void Set_ONOFF_TRZ(int onOff);
    int Get_Rack_Num() const;
    // RackUnitSize of the first rack numbered rackNo; 0 when there is none.
    int Get_Rack_Unitsize(int rackNo) const;
    // Empties list, then appends copies of the units read, in file order.
    void Get_Const_Data_Array(std::vector<UnitRecord>& list) const;

    // Writes the configuration file of m_cls_ConstCtrl with the five basic values set here.
    // Every line is composed and checked against the reader's rules first, and the walk must have
    // written every unit of the model exactly once; the file is then replaced in one step. 0 when
    // written; 1 on any failure, with the old file left as it was.
    int ConstFile_Save(const std::string& path);
    // Reads and checks a configuration file into this object; 0 when read and valid, 1 on any
    // failure, with every value and record of the object left as it was.
    int ConstFile_Load(const std::string& path);

    // Imports the configuration of an installed array from the maintenance trace whose chosen part
    // is path; 0 or a code of files/TraceResultCodes.h. On 0 the model code, the options and the
    // units are set; a failure leaves the units as they were. No file is left behind.
    int TraceFile_Load(const std::string& path);
    // Whether the LHA library loaded when this object was made (the library is released with it).
    bool HasLhaLibrary() const { return m_hUnlha32 != nullptr; }
    // The presence test of the "Load log" command: the library can be loaded by the same loader.
    static bool IsLhaLibraryPresent();

    // The checks of the three kinds of line: true when the line is valid. checkBasic fills in
    // missing option fields; checkDrive replaces field 5 by the unit type's display name.
    bool checkBasic(Fields& fields) const;
    bool checkRack(const Fields& fields) const;
    bool checkDrive(Fields& fields) const;

    // The fields of one line: cut at its first line feed, then split at every ","; empty fields
    // are kept only when keepEmpty is set, and a line without "," gives one field unless empty.
    static Fields splitLine(std::string_view line, bool keepEmpty);

    // Levelled trace line: the format's conversions take the values in order.
    template <class... Args>
    void trace(int level, std::string_view format, const Args&... args) const noexcept {
        if (level <= kCalled) return;
        try {
            TraceLog(FormatTrace(format, {TraceArg(args)...}));
        } catch (...) {
            TraceLog("CFileOperation::trace, exception.");
        }
    }

  private:
    struct Plan;

    bool composeFile(std::string& bytes) const;
    bool composeRackLine(std::string& bytes) const;
    bool composeDriveLines(std::string& bytes) const;
    std::vector<UnitRecord> unitsInLogicalOrder() const;
    std::vector<UnitRecord> unitsInPhysicalOrder() const;
    Fields makeDriveLine(const UnitRecord& unit) const;
    bool checkDriveForSave(const UnitRecord& unit, const Fields& fields) const;
    bool readFile(const std::string& path, Plan& plan) const;
    bool readLines(std::string_view bytes, Plan& plan) const;

    std::vector<UnitRecord> m_ConstData;
    std::vector<RackRecord> m_RackData;
    int m_Model = -1;
    int m_Edit_Mode = 0;
    int m_SD_Control = 0;
    int m_ONOFF_HDD = 0;
    int m_ONOFF_TRZ = 0;

    static std::unique_ptr<core::LhaLibrary> LoadLhaLibrary() noexcept;
    // The LHA library, null when it cannot be loaded: writing and reading do not need it.
    std::unique_ptr<core::LhaLibrary> m_hUnlha32 = LoadLhaLibrary();
    std::string m_TraceVersion;
    std::array<std::string, 4> m_DumpFileName;
};
