#include "bench/Plans.h"

#include <array>
#include <map>
#include <optional>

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

namespace {

using BoxCounts = std::array<int, 6>;

std::unique_ptr<CConstCtrl_Base> Built(int code, const BoxCounts& counts) {
    auto plan = DefaultPlan(code);
    if (plan->Create_LP_Data_Base(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]) != 0)
        return nullptr;
    return plan;
}

// Tries every box type with counts from the top down; the first count that builds is the largest
// of that type, and the type that gives the most units wins. No counts: the default layout wins.
std::optional<BoxCounts> LargestCounts(int code) {
    std::optional<BoxCounts> best;
    std::size_t most = DefaultPlan(code)->m_ConstData.size();
    for (int type = 0; type < 6; ++type)
        for (int count = 96; count > 0; --count) {
            BoxCounts counts{};
            counts[type] = count;
            const auto plan = Built(code, counts);
            if (!plan) continue;
            if (plan->m_ConstData.size() > most) {
                most = plan->m_ConstData.size();
                best = counts;
            }
            break;
        }
    return best;
}

}  // namespace

// The counts are searched once per code, so that an editor opened on the plan builds it once as
// it would read it from a file.
std::unique_ptr<CConstCtrl_Base> LargestPlan(int code) {
    static std::map<int, std::optional<BoxCounts>> found;
    auto it = found.find(code);
    if (it == found.end()) it = found.emplace(code, LargestCounts(code)).first;
    return it->second ? Built(code, *it->second) : DefaultPlan(code);
}

}  // namespace bench
