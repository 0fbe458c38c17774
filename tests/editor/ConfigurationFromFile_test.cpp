/*
 * Checks ModelFromFile, which turns the contents of a loaded CFileOperation into a new model of
 * the file's model class. A save and load round trip through ConstFile_Save and ConstFile_Load
 * covers every model code in three edit modes. Hand-written CSV bytes cover files the reader
 * accepts but the model cannot hold; for those ModelFromFile returns 1 and leaves the output
 * pointer null.
 */
#include "editor/ConfigurationFromFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "files/CFileOperation.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"

namespace {

using testing_support::TempDir;

CIniSetting English() {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    return s;
}

// Reads the file bytes into a file object as Load does; false when the reader refuses them.
bool Read(const std::string& bytes, CFileOperation& file, CConstCtrl_Base& current) {
    // The temporary directory and file exist only for this call; the result is in what the file
    // object read, with current given to it as its model.
    TempDir dir;
    file.m_cls_ConstCtrl = &current;
    file.m_IniSetting = English();
    return file.ConstFile_Load(dir.Write("plan.csv", bytes)) == 0;
}

// Every new configuration, saved in each edit mode, becomes a model of its class with the same
// units, racks and modes.
TEST(ModelFromFile, EveryNewConfigurationComesBackInEachEditMode) {
    const CIniSetting settings = English();
    for (int code = 0; code < kModelCodeCount; ++code) {
        for (int editMode : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(editMode));
            std::unique_ptr<CConstCtrl_Base> saved = CreateNewConfiguration(code, settings, "SN1     ");
            // Edit mode 1 drops the physical data and mode 2 the logical data before saving, so
            // each mode writes a different part of the plan.
            if (editMode == 1) saved->Delete_Physical_Data();
            if (editMode == 2) saved->Delete_Logical_Data();
            TempDir dir;
            CFileOperation out;
            out.m_cls_ConstCtrl = saved.get();
            out.m_IniSetting = settings;
            out.Set_Model(code);
            out.Set_Edit_Mode(editMode);
            // Only code 2 is saved with the HDD switch on and only code 13 with TRZ on, and the
            // loaded model must report those modes back.
            out.Set_ONOFF_HDD(code == 2 ? 1 : 0);
            out.Set_ONOFF_TRZ(code == 13 ? 1 : 0);
            const std::string path = dir.File("plan.csv");
            ASSERT_EQ(out.ConstFile_Save(path), 0);

            CFileOperation in;
            in.m_cls_ConstCtrl = saved.get();
            in.m_IniSetting = settings;
            ASSERT_EQ(in.ConstFile_Load(path), 0);
            std::unique_ptr<CConstCtrl_Base> loaded;
            ASSERT_EQ(ModelFromFile(in, settings, loaded), 0);
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(typeid(*loaded), typeid(*saved));
            EXPECT_EQ(loaded->m_Drive_Size, saved->m_Drive_Size);
            EXPECT_EQ(loaded->m_RackData, saved->m_RackData);
            EXPECT_EQ(loaded->m_ConstData, saved->m_ConstData);
            EXPECT_EQ(loaded->m_360HDD_Mode, code == 2 ? 1 : 0);
            EXPECT_EQ(loaded->m_TRZ_Mode, code == 13 ? 1 : 0);
            EXPECT_EQ(loaded->Get_ONOFF_TRZ(), code == 13 ? 1 : 0);
            // m_Base_IniSetting follows the passed settings, so its first controller name is the
            // same for every code.
            EXPECT_EQ(loaded->m_Base_IniSetting.m_CTL1, "ORN210");
            if (editMode != 0) {
                // With only one part of the plan saved, no usable slot count is restored.
                EXPECT_EQ(loaded->m_Array_Slot_Usable, 0);
            }
        }
    }
}

TEST(ModelFromFile, DriveChecksOfANoneModeFileLeaveTheirCounters) {
    CFileOperation file;
    CConstCtrl_Base current;
    ASSERT_TRUE(
        Read("5,0,1,0,0\r\n42,42,42,42,42,42,42,42,42,42\r\n"
             "-2,-2,0,0,ORN250,#00,,\r\n"
             "0,0,0,3,QLA,#01,,\r\n",
             file, current));
    std::unique_ptr<CConstCtrl_Base> loaded;
    ASSERT_EQ(ModelFromFile(file, English(), loaded), 0);
    // Loading this code 5 file leaves path 0 at 24 usable slots; the drive checks do not change
    // the counters.
    EXPECT_EQ(loaded->m_Path_Slot[0].Usable, 24);
}

// Files the reader takes but the model of their code cannot hold.
TEST(ModelFromFile, RefusesWhatTheModelCannotHold) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each byte string passes Read but breaks a rule of its model, e.g. rack 5 that the model
    // lacks. The last one has the QLA line of the file above but no controller line.
    const Case kCases[] = {
        {"PathOutsideAOnePathGrid",
         "0,1,1,0,0\r\n42,42,,,,,,,,\r\n0,0,-1,-1,ORN210,#00,,\r\n1,0,-1,-1,QLA,#01,,\r\n"},
        {"SpotOutsideTheGridOfAModelWithoutOne",
         "0,1,1,0,0\r\n42,42,,,,,,,,\r\n-2,-2,-1,-1,ORN210,#00,,\r\n"},
        {"RackThatDoesNotExist",
         "0,2,1,0,0\r\n42,42,,,,,,,,\r\n-1,-1,0,0,ORN210,#00,,\r\n-1,-1,5,0,QLA,#01,,\r\n"},
        {"EditedDiagramWithoutPosition", "0,2,1,0,0\r\n42,42,,,,,,,,\r\n0,0,-1,-1,ORN210,#00,,\r\n"},
        {"MoreRacksThanTheModelHas", "0,1,1,0,0\r\n42,42,42,,,,,,,\r\n0,0,-1,-1,ORN210,#00,,\r\n"},
        {"RulesOfANoneModeFileFail", "5,0,1,0,0\r\n42,42,42,42,42,42,42,42,42,42\r\n0,0,0,3,QLA,#01,,\r\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CFileOperation file;
        CConstCtrl_Base current;
        ASSERT_TRUE(Read(c.bytes, file, current));
        // The output starts non-null so the test shows that a refusal resets it to null.
        std::unique_ptr<CConstCtrl_Base> loaded = std::make_unique<CConstCtrl_Base>();
        EXPECT_EQ(ModelFromFile(file, English(), loaded), 1);
        EXPECT_EQ(loaded, nullptr);
    }
}

}  // namespace
