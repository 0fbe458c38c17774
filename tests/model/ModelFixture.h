// ModelFixture.h: test helpers for the model: settings records with the standard names (and
// with renamed QLI and QLO types), a base model with a chosen number of paths, and units written
// as short texts so that cases can be tables.
//
// Unit text: "TYPE[.HALF] [Lpath,row] [Prack,position] [#id] [s=serial]", fields in any order
// after the type; a missing L or P means -1,-1. TYPE is a standard name ("QLI", "ORN250"),
// with "_" for a blank ("ORN_QX"), or "-" for an empty type; it is turned into the display name of the
// settings in use, and back when a unit list is described.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/CIniSetting.h"
#include "model/CConstCtrl_Base.h"

namespace model_test {

// The standard display names in both language blocks and in the current-language block.
CIniSetting StandardSettings();
// As StandardSettings, with the QLI and QLO types under other names.
CIniSetting RenamedSettings();

// The base model with a number of logical paths and a settings copy in its base part.
class TestModel : public CConstCtrl_Base {
  public:
    explicit TestModel(int paths = 4, const CIniSetting& settings = StandardSettings());
    int Get_Path_Num() const override { return m_Paths; }

    int m_Paths;
};

// Translates unit texts to records and back, with the names of one settings record.
class UnitText {
  public:
    explicit UnitText(const CIniSetting& settings);

    UnitRecord Unit(std::string_view text) const;
    std::vector<UnitRecord> Units(const std::vector<std::string>& texts) const;
    std::string Describe(const UnitRecord& unit) const;
    std::vector<std::string> Describe(const std::vector<UnitRecord>& units) const;
    // The display name of a standard type name.
    std::string Display(std::string_view standard) const;

  private:
    std::vector<std::pair<std::string, std::string>> m_Names;  // standard, display
};

// Appends units to the model's list as they are, in the order given.
void Place(CConstCtrl_Base& model, const UnitText& names, const std::vector<std::string>& texts);
// Appends racks numbered 0, 1, ... with the given sizes.
void AddRacks(CConstCtrl_Base& model, std::initializer_list<int> sizes);
// The model class of a model code with the standard names in both settings copies, the given
// racks and the given units, and nothing else set up.
std::unique_ptr<CConstCtrl_Base> ModelOfCode(int modelCode, const std::vector<std::string>& texts,
                                             std::initializer_list<int> rackSizes = {});

// One case of a table over an operation: the unit list before, the operation with its result,
// and the exact unit list after (order included).
struct ListCase {
    const char* name;
    std::vector<std::string> start;
    std::function<int(TestModel&, const UnitText&)> op;
    int result;
    std::vector<std::string> after;
    int paths = 4;
};

// Runs every case on a fresh model with two 42-unit racks, once with the standard names and once
// with the QLI and QLO types renamed.
void RunListCases(const std::vector<ListCase>& cases);

}  // namespace model_test
