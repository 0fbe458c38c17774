/*
 * Runs one trace import. It creates a temporary work folder, lets the trace reader assemble the
 * dumps there, then feeds three dumps to the parser in a fixed order and copies the parser's
 * results into the object. An exception from any step is logged and gives result code 1.
 */
#include "files/TraceImport.h"

#include <exception>

#include "files/DumpParser.h"
#include "files/TraceReader.h"
#include "files/TraceResultCodes.h"
#include "platform/core/TempFolder.h"
#include "platform/core/TraceLog.h"

TraceImport::TraceImport(const CIniSetting& settings, const core::LhaLibrary* lha)
    : m_IniSetting(settings), m_Lha(lha) {}

int TraceImport::TraceFile_Load(const std::string& path) {
    try {
        return Load(path);
    } catch (const std::exception& e) {
        TraceLog(std::string("CFileOperation::TraceFile_Load, exception. : ") + e.what());
    } catch (...) {
        TraceLog("CFileOperation::TraceFile_Load, exception.");
    }
    return trace_rc::kNoFileInfo;
}

int TraceImport::Load(const std::string& path) {
    core::Status why;
    const auto work = core::TempFolder::Create(&why);
    if (!work) {
        TraceLog("CFileOperation::TraceFile_Load, " + why.detail);
        return trace_rc::kOpenFailed;
    }
    // The reader stays alive through the parsing below, because each dump reads the parts and
    // files that the reader holds open.
    TraceReader reader(m_IniSetting, m_Lha, *work);
    const int extracted = reader.extractDumps(path);
    // Version, HDD flag and dump names are copied before the result is checked, so a caller sees
    // them even when extraction fails.
    m_TraceVersion = reader.TraceVersion();
    m_ONOFF_HDD = reader.ONOFF_HDD();
    m_DumpFileName = reader.DumpFileName();
    if (extracted != trace_rc::kOk) return extracted;

    DumpParser parser(m_IniSetting, reader.ModelKind(), reader.IsOldLayout());
    // CHKF, UWWN, then BKRT (old layout) or DI2O (new layout), each with its dump.
    struct Step {
        int (DumpParser::*parse)(const TraceDump&);
        int dump;
    };
    // Indices follow the reader's tag order: 2 is BKRT and 3 is DI2O, and only one of the two is
    // parsed.
    const Step units =
        reader.IsOldLayout() ? Step{&DumpParser::parseBKRT, 2} : Step{&DumpParser::parseDI2O, 3};
    for (const Step& step : {Step{&DumpParser::parseCHKF, 0}, Step{&DumpParser::parseUWWN, 1}, units}) {
        const TraceDump& dump = reader.Dump(step.dump);
        const int code = (parser.*step.parse)(dump);
        // A part cut short after the walk gave the parser zeros in place of its blocks.
        if (dump.WasCut()) return trace_rc::kOpenFailed;
        // A cut dump is reported as 5 even when the parser returned another code.
        if (code != trace_rc::kOk) return code;
    }
    m_Model = parser.Get_Model();
    m_Edit_Mode = parser.Get_Edit_Mode();
    m_SD_Control = parser.Get_SD_Control();
    m_ConstData = parser.ConstData();
    return trace_rc::kOk;
}
