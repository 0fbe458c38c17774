/*
 * Builds the settings records, the unit-text translator and the model set-ups that the model tests
 * share. Settings writes every model and box name into both language blocks, overrides box slots
 * three and four, switches three options on and selects language 1, so StandardSettings and
 * RenamedSettings differ only in those two box names. UnitText pairs each standard name with the
 * display name read from a settings record, and parses and writes unit texts through ReadPair and
 * Blanks. Place, AddRacks, ModelOfCode and RunListCases combine these: racks are appended before
 * units are placed, and each list case runs once per settings record.
 */
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "model/ModelFactory.h"

namespace model_test {
namespace {

// Position matters: entry i is written to m_CJ(i+1) and m_CE(i+1) by Settings and paired with
// m_CTL(i+1) by UnitText, so reordering changes which display name belongs to which standard name.
const char* const kModels[9] = {"ORN210",   "ORN230",   "ORN250",   "ORN QX",  "OKT R210",
                                "OKT R220", "OKT R240", "OKT R260", "OKT R280"};
// Entries 2 and 3 sit in the slots that Settings overrides with its qli and qlo arguments.
const char* const kBoxes[6] = {"QLE", "QLA", "QLI", "QLO", "QLY", "QL72"};

CIniSetting Settings(const char* qli, const char* qlo) {
    CIniSetting s;
    std::string* ja[9] = {&s.m_CJ1, &s.m_CJ2, &s.m_CJ3, &s.m_CJ4, &s.m_CJ5,
                          &s.m_CJ6, &s.m_CJ7, &s.m_CJ8, &s.m_CJ9};
    std::string* en[9] = {&s.m_CE1, &s.m_CE2, &s.m_CE3, &s.m_CE4, &s.m_CE5,
                          &s.m_CE6, &s.m_CE7, &s.m_CE8, &s.m_CE9};
    // The chained assignment gives both language blocks the same text.
    for (int i = 0; i < 9; ++i) *ja[i] = *en[i] = kModels[i];
    std::string* boxJa[6] = {&s.m_DJ1, &s.m_DJ2, &s.m_DJ3, &s.m_DJ4, &s.m_DJ5, &s.m_DJ6};
    std::string* boxEn[6] = {&s.m_DE1, &s.m_DE2, &s.m_DE3, &s.m_DE4, &s.m_DE5, &s.m_DE6};
    for (int i = 0; i < 6; ++i) *boxJa[i] = *boxEn[i] = kBoxes[i];
    // These run after the loop, so the arguments replace the standard QLI and QLO names in both
    // blocks.
    s.m_DJ3 = s.m_DE3 = qli;
    s.m_DJ4 = s.m_DE4 = qlo;
    s.m_SHOWJ = s.m_SHOWE = "on";
    s.m_360J = s.m_360E = "on";
    s.m_TRZJ = s.m_TRZE = "on";
    // This is called only after both language blocks are fully written, so whatever it derives
    // from them sees the final names.
    s.SelectLanguage(1);
    return s;
}

// Works on a copy and replaces every occurrence, e.g. Blanks("ORN_QX", '_', ' ') gives "ORN QX".
std::string Blanks(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

// Returns false and leaves a and b untouched unless the field starts with key and holds a comma,
// so Unit can try the next key. "L1,0" gives a=1, b=0 and "L-2,-2" gives -2,-2. "L10" returns
// false here and then reaches the bad-field throw in Unit, while "Lx,1" throws here.
bool ReadPair(const std::string& field, char key, int& a, int& b) {
    if (field.size() < 2 || field[0] != key || field.find(',') == std::string::npos) return false;
    std::istringstream in(field.substr(1));
    char comma = 0;
    in >> a >> comma >> b;
    if (!in || comma != ',') throw std::invalid_argument("bad position in unit text: " + field);
    return true;
}

}  // namespace

CIniSetting StandardSettings() {
    return Settings("QLI", "QLO");
}
CIniSetting RenamedSettings() {
    return Settings("DW4", "BG5");
}

// Both settings copies get the same record, and m_Paths is what Get_Path_Num reports.
TestModel::TestModel(int paths, const CIniSetting& settings) : m_Paths(paths) {
    Set_IniSetting(settings);
    Set_Base_IniSetting(settings);
}

// m_Names gets 15 pairs, the nine models first and then the six boxes, each pairing a standard
// name with the display name held in the record's m_CTL or m_DRIVE_BOX field.
UnitText::UnitText(const CIniSetting& s) {
    const std::string* models[9] = {&s.m_CTL1, &s.m_CTL2, &s.m_CTL3, &s.m_CTL4, &s.m_CTL5,
                                    &s.m_CTL6, &s.m_CTL7, &s.m_CTL8, &s.m_CTL9};
    const std::string* boxes[6] = {&s.m_DRIVE_BOX1, &s.m_DRIVE_BOX2, &s.m_DRIVE_BOX3,
                                   &s.m_DRIVE_BOX4, &s.m_DRIVE_BOX5, &s.m_DRIVE_BOX6};
    for (int i = 0; i < 9; ++i) m_Names.emplace_back(kModels[i], *models[i]);
    for (int i = 0; i < 6; ++i) m_Names.emplace_back(kBoxes[i], *boxes[i]);
}

// Linear search over m_Names; a name that is not in the table is returned unchanged. With
// RenamedSettings, "QLI" gives "DW4".
std::string UnitText::Display(std::string_view standard) const {
    for (const auto& [name, display] : m_Names)
        if (name == standard) return display;
    return std::string(standard);
}

// The first word is the head: the type comes before the first '.', the half after it. "QLI.A L1,0
// P0,3 #01" gives the display name of "QLI", QLI_ID "A", L 1,0, P 0,3 and UnitID "#01". Fields
// that are absent keep the UnitRecord defaults.
UnitRecord UnitText::Unit(std::string_view text) const {
    std::istringstream in{std::string(text)};
    std::string head;
    in >> head;
    UnitRecord unit;
    const std::size_t dot = head.find('.');
    const std::string type = head.substr(0, dot);
    // "-" leaves UnitData at its default, which Describe writes back as "-".
    if (type != "-") unit.UnitData = Display(Blanks(type, '_', ' '));
    if (dot != std::string::npos) unit.QLI_ID = head.substr(dot + 1);
    for (std::string field; in >> field;) {
        if (ReadPair(field, 'L', unit.L_PathNo, unit.L_Height)) continue;
        if (ReadPair(field, 'P', unit.P_RackNo, unit.P_Height)) continue;
        // field is never empty here because stream extraction only yields non-empty words. The id
        // keeps its '#'.
        if (field[0] == '#')
            unit.UnitID = field;
        else if (field.starts_with("s="))
            unit.SerialNo = field.substr(2);
        else
            throw std::invalid_argument("bad field in unit text: " + field);
    }
    return unit;
}

// Keeps the input order; a throw from any text ends the whole call.
std::vector<UnitRecord> UnitText::Units(const std::vector<std::string>& texts) const {
    std::vector<UnitRecord> units;
    for (const std::string& text : texts) units.push_back(Unit(text));
    return units;
}

// Reverse lookup by display name, where the first matching pair wins. A display name not in the
// table is written as it is, with blanks turned back into '_'.
std::string UnitText::Describe(const UnitRecord& unit) const {
    std::string type = unit.UnitData;
    for (const auto& [name, display] : m_Names)
        if (display == unit.UnitData) {
            type = name;
            break;
        }
    std::string text = type.empty() ? "-" : Blanks(type, ' ', '_');
    if (!unit.QLI_ID.empty()) text += "." + unit.QLI_ID;
    // A pair is written only when at least one of its two values differs from kNotPlaced.
    auto pair = [&](char key, int a, int b) {
        if (a != kNotPlaced || b != kNotPlaced)
            text += " " + std::string(1, key) + std::to_string(a) + "," + std::to_string(b);
    };
    pair('L', unit.L_PathNo, unit.L_Height);
    pair('P', unit.P_RackNo, unit.P_Height);
    // The fields always come out as type, L, P, id, serial, so Describe(Unit(x)) normalises the
    // field order of x.
    if (!unit.UnitID.empty()) text += " " + unit.UnitID;
    if (!unit.SerialNo.empty()) text += " s=" + unit.SerialNo;
    return text;
}

std::vector<std::string> UnitText::Describe(const std::vector<UnitRecord>& units) const {
    std::vector<std::string> texts;
    for (const UnitRecord& unit : units) texts.push_back(Describe(unit));
    return texts;
}

// All texts are parsed before the first record is added, so a bad text throws with the model
// unchanged.
void Place(CConstCtrl_Base& model, const UnitText& names, const std::vector<std::string>& texts) {
    for (const UnitRecord& unit : names.Units(texts)) model.Set_P_Data_QLI_Array(unit);
}

void AddRacks(CConstCtrl_Base& model, std::initializer_list<int> sizes) {
    // The rack number is read from GetRackNum() before each push, so numbering continues after any
    // racks the model already has.
    for (int size : sizes) model.m_RackData.push_back({model.GetRackNum(), size});
}

// The racks are added before the units, and all three settings uses are separate but equal
// StandardSettings records.
std::unique_ptr<CConstCtrl_Base> ModelOfCode(int modelCode, const std::vector<std::string>& texts,
                                             std::initializer_list<int> rackSizes) {
    auto model = CreateModel(modelCode);
    model->Set_IniSetting(StandardSettings());
    model->Set_Base_IniSetting(StandardSettings());
    AddRacks(*model, rackSizes);
    Place(*model, UnitText(StandardSettings()), texts);
    return model;
}

// Each settings record gets one translator shared by all cases, and each case gets a fresh
// TestModel.
void RunListCases(const std::vector<ListCase>& cases) {
    for (const CIniSetting& settings : {StandardSettings(), RenamedSettings()}) {
        const UnitText t(settings);
        for (const ListCase& c : cases) {
            // The trace names the current box-3 display name, so a failure shows which of the two
            // runs it came from.
            SCOPED_TRACE(std::string(c.name) + " with QLI named " + settings.m_DRIVE_BOX3);
            TestModel m(c.paths, settings);
            AddRacks(m, {42, 42});
            Place(m, t, c.start);
            // The operation runs before the list is compared, and it gets the translator so it can
            // build units with the same names.
            EXPECT_EQ(c.op(m, t), c.result);
            // The list is compared as standard-name texts, so a single expected list serves both
            // settings records.
            EXPECT_EQ(t.Describe(m.m_ConstData), c.after);
        }
    }
}

}  // namespace model_test
