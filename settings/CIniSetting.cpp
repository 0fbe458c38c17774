/*
 * Loads the settings record from the one ".ini" file of a folder, checks each value and then the
 * record as a whole. It also derives the current-language block used for name conversions. Reading
 * is driven by the kKeys table of section, key, member and kind. The Block tables group the
 * members of each language so that one set of checks serves both languages. LoadIniFile, or
 * ReadIniFile, comes first and ends by calling CheckIniSetting. Every failure adds to
 * m_ErrorCount. SelectLanguage must run before PadDisplayName, ToInternalCode and ToDisplayName,
 * because these three read only the current block.
 */
#include "settings/CIniSetting.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/Folder.h"
#include "platform/core/ProfileFile.h"

namespace {

// English message ids, passed to show as MessageFn expects.
constexpr int kMsgValueError = 7667;
constexpr int kMsgNoFile = 7668;
constexpr int kMsgManyFiles = 7669;
constexpr std::string_view kOff = "off";

using Field = std::string CIniSetting::*;

// Tells ReadIniFile where to read a value, which member receives it, and which check it must pass.
struct KeyRow {
    const char* section;
    const char* key;
    Field field;
    CIniSetting::ValueKind kind;
};

using K = CIniSetting::ValueKind;
using S = CIniSetting;

// The 36 keys in reading order.
constexpr KeyRow kKeys[] = {
    {"CTL", "CJ1", &S::m_CJ1, K::Name6},        {"CTL", "CJ2", &S::m_CJ2, K::Name6},
    {"CTL", "CJ3", &S::m_CJ3, K::Name6},        {"CTL", "CJ4", &S::m_CJ4, K::Name6},
    {"CTL", "CJ5", &S::m_CJ5, K::Name8},        {"CTL", "CJ6", &S::m_CJ6, K::Name8},
    {"CTL", "CJ7", &S::m_CJ7, K::Name8},        {"CTL", "CJ8", &S::m_CJ8, K::Name8},
    {"CTL", "CJ9", &S::m_CJ9, K::Name8},        {"CTL", "CE1", &S::m_CE1, K::Name6},
    {"CTL", "CE2", &S::m_CE2, K::Name6},        {"CTL", "CE3", &S::m_CE3, K::Name6},
    {"CTL", "CE4", &S::m_CE4, K::Name6},        {"CTL", "CE5", &S::m_CE5, K::Name8},
    {"CTL", "CE6", &S::m_CE6, K::Name8},        {"CTL", "CE7", &S::m_CE7, K::Name8},
    {"CTL", "CE8", &S::m_CE8, K::Name8},        {"CTL", "CE9", &S::m_CE9, K::Name8},
    {"DRIVE_BOX", "DJ1", &S::m_DJ1, K::Name4},  {"DRIVE_BOX", "DJ2", &S::m_DJ2, K::Name4},
    {"DRIVE_BOX", "DJ3", &S::m_DJ3, K::Name4},  {"DRIVE_BOX", "DJ4", &S::m_DJ4, K::Name4},
    {"DRIVE_BOX", "DJ5", &S::m_DJ5, K::Name4},  {"DRIVE_BOX", "DJ6", &S::m_DJ6, K::Name4},
    {"DRIVE_BOX", "DE1", &S::m_DE1, K::Name4},  {"DRIVE_BOX", "DE2", &S::m_DE2, K::Name4},
    {"DRIVE_BOX", "DE3", &S::m_DE3, K::Name4},  {"DRIVE_BOX", "DE4", &S::m_DE4, K::Name4},
    {"DRIVE_BOX", "DE5", &S::m_DE5, K::Name4},  {"DRIVE_BOX", "DE6", &S::m_DE6, K::Name4},
    {"DUAL", "SHOWJ", &S::m_SHOWJ, K::Option},  {"DUAL", "SHOWE", &S::m_SHOWE, K::Option},
    {"360HDD", "360J", &S::m_360J, K::Option},  {"360HDD", "360E", &S::m_360E, K::Option},
    {"TRZ", "TRZJ", &S::m_TRZJ, K::Option},     {"TRZ", "TRZE", &S::m_TRZE, K::Option},
};

// One language block of the record, as field pointers, so both languages share the checks.
struct Block {
    Field models[9];
    Field boxes[6];
    Field dual, hdd360, trz;
};

constexpr Block kJapanese{{&S::m_CJ1, &S::m_CJ2, &S::m_CJ3, &S::m_CJ4, &S::m_CJ5, &S::m_CJ6, &S::m_CJ7,
                           &S::m_CJ8, &S::m_CJ9},
                          {&S::m_DJ1, &S::m_DJ2, &S::m_DJ3, &S::m_DJ4, &S::m_DJ5, &S::m_DJ6},
                          &S::m_SHOWJ, &S::m_360J, &S::m_TRZJ};
constexpr Block kEnglish{{&S::m_CE1, &S::m_CE2, &S::m_CE3, &S::m_CE4, &S::m_CE5, &S::m_CE6, &S::m_CE7,
                          &S::m_CE8, &S::m_CE9},
                         {&S::m_DE1, &S::m_DE2, &S::m_DE3, &S::m_DE4, &S::m_DE5, &S::m_DE6},
                         &S::m_SHOWE, &S::m_360E, &S::m_TRZE};
// The current-language members, filled by SelectLanguage and read by the conversion methods.
constexpr Block kCurrent{{&S::m_CTL1, &S::m_CTL2, &S::m_CTL3, &S::m_CTL4, &S::m_CTL5, &S::m_CTL6,
                          &S::m_CTL7, &S::m_CTL8, &S::m_CTL9},
                         {&S::m_DRIVE_BOX1, &S::m_DRIVE_BOX2, &S::m_DRIVE_BOX3, &S::m_DRIVE_BOX4,
                          &S::m_DRIVE_BOX5, &S::m_DRIVE_BOX6},
                         &S::m_DUAL, &S::m_360HDD, &S::m_TRZ};

// Standard names and file codes, entries 1-9 then 1-6.
constexpr const char* kModelNames[9] = {"ORN210",   "ORN230",   "ORN250",   "ORN QX",  "OKT R210",
                                        "OKT R220", "OKT R240", "OKT R260", "OKT R280"};
// Parallel to kModelNames and to the entry order of each Block. The conversions rely on index i
// meaning the same model in all of them.
constexpr const char* kModelCodes[9] = {"CTL211", "CTL231", "CTL251", "CTL291", "CTL321",
                                        "CTL322", "CTL324", "CTL326", "CTL328"};
constexpr const char* kBoxNames[6] = {"QLE", "QLA", "QLI", "QLO", "QLY", "QL72"};
constexpr const char* kBoxCodes[6] = {"E00", "E01", "E02", "E03", "E04", "E05"};

// A model entry (0-based) that is offered needs one of these box entries (0-based) offered.
struct NeedRow {
    int model;
    std::initializer_list<int> boxes;
};
// For example, {3, {0, 1, 4}} means that if model entry 3 is offered, box entry 0, 1 or 4 must be
// offered too. Model entries 0, 1, 4 and 5 have no such rule.
const NeedRow kNeeds[] = {
    {2, {0, 1, 2, 3, 4}}, {3, {0, 1, 4}}, {6, {0, 1, 4, 5}}, {7, {0, 1, 4, 5}}, {8, {0, 1, 4, 5}},
};

// An entry whose value is exactly "off" is not offered. The test is case-sensitive, so "OFF"
// counts as a name.
bool IsOff(const std::string& s) { return s == kOff; }

// Printable ASCII other than the nine listed marks. The range test also keeps NUL out, which
// strchr would otherwise match against the terminator.
bool IsNameChar(unsigned char c) {
    return c >= 0x20 && c <= 0x7E && !std::strchr("\"*/:<>?\\|", c);
}

bool AllOff(const CIniSetting& s, const Field* fields, int n) {
    return std::all_of(fields, fields + n, [&](Field f) { return IsOff(s.*f); });
}

// Models and boxes are pooled, so a model and a box may not share a name either. Entries that are
// off are skipped, so any number of them may be "off".
bool NamesDistinct(const CIniSetting& s, const Block& b) {
    std::vector<const std::string*> names;
    for (Field f : b.models)
        if (!IsOff(s.*f)) names.push_back(&(s.*f));
    for (Field f : b.boxes)
        if (!IsOff(s.*f)) names.push_back(&(s.*f));
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (*names[i] == *names[j]) return false;
    return true;
}

bool BoxesAvailable(const CIniSetting& s, const Block& b, const NeedRow& need) {
    // A model that is not offered needs no box.
    if (IsOff(s.*b.models[need.model])) return true;
    return std::any_of(need.boxes.begin(), need.boxes.end(), [&](int box) { return !IsOff(s.*b.boxes[box]); });
}

bool AllModelsHaveBoxes(const CIniSetting& s) {
    // Per model, Japanese before English, as the checks are ordered.
    for (const NeedRow& need : kNeeds)
        if (!BoxesAvailable(s, kJapanese, need) || !BoxesAvailable(s, kEnglish, need)) return false;
    return true;
}

}  // namespace

CIniSetting::CIniSetting() = default;

int CIniSetting::LoadIniFile(const std::string& folder, const MessageFn& show) {
    // No ".ini" file and several ".ini" files each end with one message before anything is read.
    std::vector<std::string> files = core::ListFolder(folder, ".ini");
    if (files.empty()) {
        show(kMsgNoFile);
        return 0;
    }
    if (files.size() > 1) {
        show(kMsgManyFiles);
        return 0;
    }
    ReadIniFile(core::JoinPath(folder, files.front()));
    // The count includes both per-value failures and the single whole-record failure.
    if (m_ErrorCount > 0) {
        show(kMsgValueError);
        return 0;
    }
    return 1;
}

void CIniSetting::ReadIniFile(const std::string& path) {
    // An unreadable file reads as one whose keys are all absent, so it fails the value checks.
    core::ProfileFile profile;
    profile.Load(path);
    for (const KeyRow& row : kKeys) {
        std::string value = profile.Get(row.section, row.key, m_ReadBuf.size());
        // The buffer is cleared before each copy so that bytes of a longer earlier value do not
        // remain behind the new one.
        m_ReadBuf.fill('\0');
        std::copy(value.begin(), value.end(), m_ReadBuf.begin());
        // The full length is passed, so an over-long value still fails its limit even though
        // CheckIniValue copies at most 9 characters.
        CheckIniValue(static_cast<int>(value.size()), this->*row.field, row.kind);
    }
    CheckIniSetting();
}

void CIniSetting::CheckIniValue(int length, std::string& target, ValueKind kind) {
    // Clamping to 0..9 keeps the copy inside the 10-byte buffer and leaves room for the trailing
    // NUL.
    std::string value(m_ReadBuf.data(), static_cast<std::size_t>(std::clamp(length, 0, 9)));
    if (kind == ValueKind::Option) {
        // Only lower-case "on" and "off" pass; "ON" counts as an error.
        if (length >= 2 && (value == "on" || value == "off")) {
            target = value;
        } else {
            ++m_ErrorCount;
        }
        return;
    }
    // For example, "OKT R210" (8 characters, with a blank of 0x20) passes Name8 but would fail
    // Name6.
    const int limit = kind == ValueKind::Name6 ? 6 : kind == ValueKind::Name8 ? 8 : 4;
    bool ok = length >= 1 && length <= limit &&
              std::all_of(value.begin(), value.end(), [](char c) { return IsNameChar(static_cast<unsigned char>(c)); });
    if (ok) {
        target = value;
    } else {
        ++m_ErrorCount;
    }
}

void CIniSetting::CheckIniSetting() {
    // Record checks only run when every value passed, so they add at most one error.
    if (m_ErrorCount > 0) return;
    // Each language needs at least one offered model and one offered box, distinct names, and the
    // boxes each offered model needs.
    const bool ok = !AllOff(*this, kJapanese.models, 9) && !AllOff(*this, kEnglish.models, 9) &&
                    !AllOff(*this, kJapanese.boxes, 6) && !AllOff(*this, kEnglish.boxes, 6) &&
                    NamesDistinct(*this, kJapanese) && NamesDistinct(*this, kEnglish) && AllModelsHaveBoxes(*this);
    if (!ok) ++m_ErrorCount;
}

void CIniSetting::SelectLanguage(int language) {
    // Language 0 selects Japanese; any other value selects English.
    const Block& from = language == 0 ? kJapanese : kEnglish;
    for (int i = 0; i < 9; ++i) this->*kCurrent.models[i] = this->*from.models[i];
    for (int i = 0; i < 6; ++i) this->*kCurrent.boxes[i] = this->*from.boxes[i];
    m_DUAL = this->*from.dual;
    m_360HDD = this->*from.hdd360;
    m_TRZ = this->*from.trz;

    // The default is the first offered box of entries 2, 1, 3, 4 and 5 (1-based), in that order,
    // else entry 6 even if it is off. For example, with box 2 off and box 1 set to "QLE", the
    // default is "QLE".
    m_DefaultDriveBox = m_DRIVE_BOX6;
    for (const std::string* box : {&m_DRIVE_BOX2, &m_DRIVE_BOX1, &m_DRIVE_BOX3, &m_DRIVE_BOX4, &m_DRIVE_BOX5}) {
        if (!IsOff(*box)) {
            m_DefaultDriveBox = *box;
            break;
        }
    }
}

// Model entries 1 to 4 are padded to 6, entries 5 to 9 to 8, and any other name to 4. For example,
// "QLA" becomes "QLA" plus one blank, and a longer name is unchanged.
std::string CIniSetting::PadDisplayName(const std::string& name) const {
    std::size_t width = 4;
    for (int i = 0; i < 9; ++i)
        if (name == this->*kCurrent.models[i]) {
            width = i < 4 ? 6 : 8;
            break;
        }
    std::string padded = name;
    if (padded.size() < width) padded.append(width - padded.size(), ' ');
    return padded;
}

std::string CIniSetting::ToInternalCode(const std::string& name) const {
    // A standard name that the current block still uses for its own entry is returned as it is.
    // For example, m_CTL3 "ORN250" with name "ORN250" gives "ORN250", while m_CTL3 "X250" with
    // name "X250" gives "CTL251".
    for (int i = 0; i < 9; ++i)
        if (name == kModelNames[i] && this->*kCurrent.models[i] == kModelNames[i]) return name;
    for (int i = 0; i < 6; ++i)
        if (name == kBoxNames[i] && this->*kCurrent.boxes[i] == kBoxNames[i]) return name;
    for (int i = 0; i < 9; ++i)
        if (name == this->*kCurrent.models[i]) return kModelCodes[i];
    for (int i = 0; i < 5; ++i)
        if (name == this->*kCurrent.boxes[i]) return kBoxCodes[i];
    // Box entry 6, and any name that matches nothing, both give the last box code.
    return kBoxCodes[5];
}

std::string CIniSetting::ToDisplayName(const std::string& value) const {
    // Models are tested first, so a value matching both a model and a box resolves to the model.
    // Either the standard name or the file code is accepted; for example, "E03" returns
    // m_DRIVE_BOX4.
    for (int i = 0; i < 9; ++i)
        if (value == kModelNames[i] || value == kModelCodes[i]) return this->*kCurrent.models[i];
    // QLY (entry 5) is also the answer for anything unknown, so it is tested last.
    for (int i : {0, 1, 2, 3, 5})
        if (value == kBoxNames[i] || value == kBoxCodes[i]) return this->*kCurrent.boxes[i];
    return m_DRIVE_BOX5;
}
