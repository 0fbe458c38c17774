#include "bench/Plans.h"

#include <array>

#include "model/ModelFactory.h"
#include "tests/files/ConstFileFixture.h"

namespace bench {

const std::vector<Family>& Families() {
    static const std::vector<Family> families{
        {0, "ORN210"},   {2, "ORN230"},   {4, "ORN_QX"},    {5, "ORN250"},    {6, "ORN_QX_QL72"},
        {7, "OKT_R210"}, {9, "OKT_R220"}, {11, "OKT_R240"}, {12, "OKT_R260"}, {13, "OKT_R280"}};
    return families;
}

const CIniSetting& Settings() {
    static const CIniSetting settings = const_file_test::StandardSettings();
    return settings;
}

std::unique_ptr<CConstCtrl_Base> DefaultPlan(int code) {
    return CreateNewConfiguration(code, Settings(), "SER00001");
}

// Tries every box type with counts from the top down; the first count that builds is the largest
// of that type, and the type that gives the most units wins.
std::unique_ptr<CConstCtrl_Base> LargestPlan(int code) {
    std::unique_ptr<CConstCtrl_Base> best = DefaultPlan(code);
    for (int type = 0; type < 6; ++type)
        for (int count = 96; count > 0; --count) {
            auto plan = DefaultPlan(code);
            std::array<int, 6> counts{};
            counts[type] = count;
            if (plan->Create_LP_Data_Base(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]) !=
                0)
                continue;
            if (plan->m_ConstData.size() > best->m_ConstData.size()) best = std::move(plan);
            break;
        }
    return best;
}

}  // namespace bench
