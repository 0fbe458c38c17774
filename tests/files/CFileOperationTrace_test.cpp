/*
 * Tests when CFileOperation loads the LHA library: importing a trace file does, while saving and
 * loading a configuration CSV does not. Trace files are built with the TraceBuilder helpers in a
 * temporary directory. Failed imports return 2 or 5, leave the model code at -1 and the units
 * empty, and leave no new file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/CFileOperation.h"
#include "model/CConstCtrl_Base.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/TempDir.h"

namespace {

using namespace trace_test;

TEST(CFileOperationTrace, LoadsTheLibraryForTheImportAndHandsOutTheImportedUnits) {
    EXPECT_TRUE(CFileOperation::IsLhaLibraryPresent());
    testing_support::TempDir dir;
    // A header, a packed CHKF block with the controller serial, and plain UWWN and DI2O blocks.
    // The import yields the ORN210 controller with SER1 and one QLE with serial B1 at logical
    // height 1.
    dir.Write("T0.dat", Header({.version = "V937000W"}) + PackedBlock("CHKF", 1, 0, Chkf("SER1", 0x40)) +
                            PlainBlock("UWWN", 1, 0, Uwwn({"", "B1"})) +
                            PlainBlock("DI2O", 1, 0, Di2o({{20, 0, 0}, {19, 1, 1}})));
    CFileOperation op;
    op.m_IniSetting = Orn210Settings();
    EXPECT_FALSE(op.HasLhaLibrary()) << "only a trace import needs it";
    ASSERT_EQ(op.TraceFile_Load(dir.File("T0.dat")), 0);
    EXPECT_TRUE(op.HasLhaLibrary());
    EXPECT_EQ(op.Get_Model(), 0);
    EXPECT_EQ(op.Get_Edit_Mode(), 0);
    EXPECT_EQ(op.Get_SD_Control(), 1);
    EXPECT_EQ(op.Get_ONOFF_HDD(), 1);
    EXPECT_EQ(op.Get_ONOFF_TRZ(), 0);
    // The vector starts with three records and ends with the two imported, so the call replaces
    // its contents rather than appending.
    std::vector<UnitRecord> units(3);
    op.Get_Const_Data_Array(units);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].UnitData, "ORN210");
    EXPECT_EQ(units[0].SerialNo, "SER1");
    EXPECT_EQ(units[1].UnitData, "QLE");
    EXPECT_EQ(units[1].SerialNo, "B1");
    EXPECT_EQ(units[1].L_Height, 1);
}

TEST(CFileOperationTrace, ConfigurationFilesAreWrittenAndReadWithoutTheLibrary) {
    testing_support::TempDir dir;
    CConstCtrl_Base model;
    CFileOperation op;
    op.m_cls_ConstCtrl = &model;
    op.m_IniSetting = Orn210Settings();
    op.Set_Model(0);
    op.Set_SD_Control(1);
    ASSERT_EQ(op.ConstFile_Save(dir.File("plan.csv")), 0);
    ASSERT_EQ(op.ConstFile_Load(dir.File("plan.csv")), 0);
    EXPECT_FALSE(op.HasLhaLibrary());
}

TEST(CFileOperationTrace, AFailedImportKeepsTheUnitsAndTheModel) {
    testing_support::TempDir dir;
    // An unknown block id makes the import return 2.
    dir.Write("T0.dat", Header({.version = "V920000X"}) + Block("XXXX", ""));
    CFileOperation op;
    op.m_IniSetting = Orn210Settings();
    EXPECT_EQ(op.TraceFile_Load(dir.File("T0.dat")), 2);
    // A file that does not exist returns 5.
    EXPECT_EQ(op.TraceFile_Load(dir.File("missing.dat")), 5);
    EXPECT_EQ(op.Get_Model(), -1);
    std::vector<UnitRecord> units;
    op.Get_Const_Data_Array(units);
    EXPECT_TRUE(units.empty());
    // After both failures the directory still holds only the one file the test wrote.
    EXPECT_EQ(testing_support::EntriesOf(dir.Path()), std::vector<std::string>{"T0.dat"});
}

}  // namespace
