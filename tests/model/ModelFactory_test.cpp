// The model factory and the class constants of every model code.
#include "model/ModelFactory.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <typeindex>

#include "model/CConstCtrl_KV420MH.h"
#include "model/CConstCtrl_KV420S.h"
#include "model/CConstCtrl_KV420XS.h"
#include "model/CConstCtrl_PQ300.h"
#include "model/CConstCtrl_PQ310.h"
#include "model/CConstCtrl_PQ500H_H.h"
#include "model/CConstCtrl_PQ500M_M2.h"
#include "model/CConstCtrl_PQ500M_M3.h"
#include "model/CConstCtrl_PQ500S_S0.h"
#include "model/CConstCtrl_PQ500S_S1.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::StandardSettings;

// One row holds the class a code makes and the constants that model reports. Rack size is left out
// because it is 42 for every code.
struct CodeCase {
    int code;
    std::type_index type;
    int driveSize;
    int maxRacks;
    int rack0MinSize;
    int paths;
    int layout;
    int dual;  // the option questions with every option "on"
    int hdd360;
    int trz;
    int boxMenu;  // the box selection menu outside rack 0, whatever stands there
};

// Codes 0/1, 2/3, 7/8 and 9/10 make the same class and differ only in m_Drive_Size.
const CodeCase kCodes[] = {
    {0, typeid(CConstCtrl_KV420XS), 0, 2, 2, 1, 0, 1, 0, 0, 1},
    {1, typeid(CConstCtrl_KV420XS), 1, 2, 2, 1, 0, 1, 0, 0, 1},
    {2, typeid(CConstCtrl_KV420S), 0, 3, 2, 2, 1, 0, 1, 0, 0},
    {3, typeid(CConstCtrl_KV420S), 1, 3, 2, 2, 1, 0, 1, 0, 0},
    {4, typeid(CConstCtrl_PQ300), 0, 10, 5, 4, 2, 0, 0, 0, 6},
    {5, typeid(CConstCtrl_KV420MH), 0, 10, 3, 4, 4, 0, 0, 0, 7},
    {6, typeid(CConstCtrl_PQ310), 0, 10, 5, 4, 5, 0, 0, 0, 8},
    {7, typeid(CConstCtrl_PQ500S_S0), 0, 2, 2, 1, 7, 0, 0, 0, 9},
    {8, typeid(CConstCtrl_PQ500S_S0), 1, 2, 2, 1, 7, 0, 0, 0, 9},
    {9, typeid(CConstCtrl_PQ500S_S1), 0, 2, 2, 1, 6, 0, 0, 0, 8},
    {10, typeid(CConstCtrl_PQ500S_S1), 1, 2, 2, 1, 6, 0, 0, 0, 8},
    {11, typeid(CConstCtrl_PQ500M_M2), 0, 10, 4, 2, 5, 0, 0, 0, 8},
    {12, typeid(CConstCtrl_PQ500M_M3), 0, 10, 4, 2, 5, 0, 0, 0, 8},
    {13, typeid(CConstCtrl_PQ500H_H), 0, 10, 4, 8, 5, 0, 0, 1, 8},
};

TEST(ModelFactory, EveryCodeMakesItsClassWithItsConstants) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE("model code " + std::to_string(c.code));
        const auto model = CreateModel(c.code);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(std::type_index(typeid(*model)), c.type);
        EXPECT_EQ(model->m_Drive_Size, c.driveSize);
        model->Set_IniSetting(StandardSettings());
        // The outputs are preset to -1, so the expectations show that Get_Rack_Limit writes both
        // references.
        int racks = -1, size = -1;
        model->Get_Rack_Limit(racks, size);
        EXPECT_EQ(racks, c.maxRacks);
        EXPECT_EQ(size, 42);
        EXPECT_EQ(model->Get_Path_Num(), c.paths);
        EXPECT_EQ(model->Get_BaseDrive_Layout(), c.layout);
        EXPECT_EQ(model->Is_Dual_Enable(), c.dual);
        EXPECT_EQ(model->Is_360HDD_Enable(), c.hdd360);
        EXPECT_EQ(model->Is_TRZ_Enable(), c.trz);
        // The model's own controller box moved to rack 1.
        model->Set_Base_IniSetting(StandardSettings());
        model->Create_LP_Data_Default("");
        model->m_ConstData.front().P_RackNo = 1;
        // Cell (1,0) in the physical walk is where the controller now stands, yet the expected
        // menu is the row's box menu.
        EXPECT_EQ(model->Get_SelectDrive_Menu(1, 0, 1, ""), c.boxMenu);
        // The size test comes first, then the controller's height bounds rack 0 only.
        EXPECT_EQ(model->Check_RackUnitSize(0, c.rack0MinSize), 0);
        // For code 5, with rack0MinSize 3, size 3 passes rack 0 but 2 gives 2, while 2 passes rack
        // 1. Size 43 gives 1 on both racks, and size 0 passes rack 1.
        EXPECT_EQ(model->Check_RackUnitSize(0, c.rack0MinSize - 1), 2);
        EXPECT_EQ(model->Check_RackUnitSize(1, c.rack0MinSize - 1), 0);
        EXPECT_EQ(model->Check_RackUnitSize(0, 42), 0);
        EXPECT_EQ(model->Check_RackUnitSize(0, 43), 1);
        EXPECT_EQ(model->Check_RackUnitSize(1, 43), 1);
        EXPECT_EQ(model->Check_RackUnitSize(1, 0), 0);
    }
}

// Any code outside 0 to 13, the int extremes included, makes the same class as code 4 with drive
// size 0, and never a null pointer.
TEST(ModelFactory, CodeOutsideTheRangeMakesTheOrnQxClass) {
    for (int code : {-1, 14, 15, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE("model code " + std::to_string(code));
        const auto model = CreateModel(code);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(std::type_index(typeid(*model)), std::type_index(typeid(CConstCtrl_PQ300)));
        EXPECT_EQ(model->m_Drive_Size, 0);
    }
}

// Only codes 0, 1, 2, 3, 5 and 6 start with usable slots. Codes 0, 5 and 6 get 24 on path 0, code
// 1 gets 12, and codes 2 and 3 put 24 and 12 on path 1. Every other code, 99 included, starts at
// 0.
TEST(ModelFactory, StartCountersFollowTheCode) {
    struct Case {
        int code;
        int arrayUsable;
        int path0;
        int path1;
    };
    const Case kCases[] = {{0, 24, 24, 0}, {1, 12, 12, 0}, {2, 24, 0, 24}, {3, 12, 0, 12}, {4, 0, 0, 0},
                           {5, 24, 24, 0}, {6, 24, 24, 0}, {7, 0, 0, 0},   {13, 0, 0, 0},  {99, 0, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("model code " + std::to_string(c.code));
        const auto model = CreateModel(c.code);
        // The counters are preset to nonzero values, so the expectations prove
        // SetStartSlotCounters clears the over counts and rewrites all four path entries, second
        // members included.
        model->m_Array_Slot_Over = 5;
        model->m_Array_Slot_Over_Path = {1, 2, 3, 4};
        model->m_Path_Slot = {{{7, 7}, {7, 7}, {7, 7}, {7, 7}}};
        SetStartSlotCounters(*model, c.code);
        EXPECT_EQ(model->m_Array_Slot_Usable, c.arrayUsable);
        EXPECT_EQ(model->m_Array_Slot_Over, 0);
        EXPECT_EQ(model->m_Array_Slot_Over_Path, (std::array<int, 4>{}));
        const std::array<SlotCount, 4> paths{{{c.path0, 0}, {c.path1, 0}, {0, 0}, {0, 0}}};
        EXPECT_EQ(model->m_Path_Slot, paths);
    }
}

}  // namespace
