// FuzzFindings_test.cpp: inputs the fuzz targets found, kept as regression tests of the ordinary
// suite.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "files/CFileOperation.h"
#include "model/ModelFactory.h"
#include "tests/files/ConstFileFixture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::EntriesOf;
using testing_support::TempDir;

// An ORN QX plan in logical edit mode whose controller stands at (-1, -2): it loads, but the
// logical walk never writes it, so saving it again must be refused rather than lose it.
TEST(FuzzFindings, SavingALoadedPlanWithAUnitTheWalkCannotReachIsRefused) {
    TempDir dir;
    const std::string path = dir.Write("found.csv",
                                       "4,1,1,0,0\r\n42,42,42,42,42,42,42,42,42,42\r\n"
                                       "-1,-2,0,0,ORN QX,,ABC12345,\r\n0,0,0,1,QLA,#00,,\r\n");
    const CIniSetting settings = const_file_test::StandardSettings();
    std::unique_ptr<CConstCtrl_Base> model = CreateModel(4);
    CFileOperation load;
    load.m_cls_ConstCtrl = model.get();
    load.m_IniSetting = settings;
    ASSERT_EQ(load.ConstFile_Load(path), 0);
    std::vector<UnitRecord> units;
    load.Get_Const_Data_Array(units);
    model->Set_IniSetting(settings);
    model->Set_Base_IniSetting(settings);
    for (const UnitRecord& unit : units) model->Set_Logical_Data(unit);
    for (int i = 0; i < load.Get_Rack_Num(); ++i) ASSERT_EQ(model->AddRack(i, load.Get_Rack_Unitsize(i)), 0);
    ASSERT_EQ(model->m_ConstData.size(), 2u);

    CFileOperation save;
    save.m_cls_ConstCtrl = model.get();
    save.m_IniSetting = settings;
    save.Set_Model(4);
    save.Set_Edit_Mode(1);
    save.Set_SD_Control(1);
    EXPECT_EQ(save.ConstFile_Save(dir.File("saved.csv")), 1);
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string>{"found.csv"});
}

}  // namespace
