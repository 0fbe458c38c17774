// The model's work on a plan: the rule chain of both diagrams, the conversion of the logical
// diagram into the racks and back, and the cable counts of the cable figure, on the largest
// layout of each model family against its default layout, and on the largest layout with 1,000,
// 10,000 and 100,000 units appended raw (copies of its own units, past every rule), where the
// time per unit shows whether the work grows linearly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/Plans.h"

namespace {

struct Layout {
    const char* name;
    std::size_t appended;  // units appended raw to the largest layout; 0: none
    bool largest;
};

const Layout kLayouts[] = {
    {"default", 0, false},
    {"largest", 0, true},
    {"largest+1000", 1000, true},
    {"largest+10000", 10000, true},
    {"largest+100000", 100000, true},
};

int RuleChain(CConstCtrl_Base& model) {
    return model.Check_Logical_Data() + model.Check_Physical_Data();
}

int ToPhysical(CConstCtrl_Base& model) {
    model.Create_Physical_Data();
    return 0;
}

int ToLogical(CConstCtrl_Base& model) {
    return model.Create_Logical_Data();
}

// What the cable figure shows: the count of every path, of both controller routes and between
// the racks.
int CableCounts(CConstCtrl_Base& model) {
    int sum = model.GetENC_CableNum_CTL(0) + model.GetENC_CableNum_CTL(1) + model.GetENC_BetweenRack(0);
    for (int path = 0; path < model.Get_Path_Num(); ++path) sum += model.GetENC_CableNum(path);
    return sum;
}

struct Work {
    const char* name;
    int (*run)(CConstCtrl_Base&);
};

const Work kWorks[] = {
    {"rule_chain", RuleChain},
    {"to_physical", ToPhysical},
    {"to_logical", ToLogical},
    {"cable_counts", CableCounts},
};

std::unique_ptr<CConstCtrl_Base> MakePlan(const bench::Family& family, const Layout& layout) {
    auto plan = layout.largest ? bench::LargestPlan(family.code) : bench::DefaultPlan(family.code);
    const std::size_t own = plan->m_ConstData.size();
    plan->m_ConstData.reserve(own + layout.appended);
    for (std::size_t i = 0; i < layout.appended; ++i) plan->m_ConstData.push_back(plan->m_ConstData[i % own]);
    return plan;
}

struct Args {
    const bench::Family* family;
    const Layout* layout;
    const Work* work;
};

// Each iteration starts from the same units and racks; only the work itself is timed, by its
// processor time.
void Measure(benchmark::State& state, Args args) {
    const auto plan = MakePlan(*args.family, *args.layout);
    const std::vector<UnitRecord> units = plan->m_ConstData;
    const std::vector<RackRecord> racks = plan->m_RackData;
    bench::ResetPeakMemory();
    for (auto _ : state) {
        plan->m_ConstData = units;
        plan->m_RackData = racks;
        const double start = bench::ThreadSeconds();
        benchmark::DoNotOptimize(args.work->run(*plan));
        state.SetIterationTime(bench::ThreadSeconds() - start);
    }
    state.counters["units"] = static_cast<double>(units.size());
    bench::ReportPeakMemory(state);
}

std::string Name(const Work& work, const bench::Family& family, const Layout& layout) {
    return std::string("model/") + work.name + "/" + family.name + "/" + layout.name;
}

const bool kRegistered = [] {
    for (const Work& work : kWorks)
        for (const bench::Family& family : bench::Families())
            for (const Layout& layout : kLayouts) {
                const std::string name = Name(work, family, layout);
                benchmark::RegisterBenchmark(name.c_str(), Measure, Args{&family, &layout, &work})
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
                const bool floor = !layout.largest;
                bench::AddFigure(name, floor ? "" : Name(work, family, kLayouts[0]), layout.appended > 0);
            }
    return true;
}();

}  // namespace
