// The display lines of a target (name, place, street, country) from its result chain:
// CTargetFormatter::GetEntries against the same lines built with std::wstring
// concatenation and swprintf, as a user would write them.
#include <benchmark/benchmark.h>

#include <cwchar>
#include <string>
#include <vector>

#include "app/formatters/target/CTargetFormatter.h"
#include "app/shell/controller/CNavAppController.h"
#include "bench/RatioReporter.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "foundation/lists/StringList.h"

namespace {

// Passed to the formatter alone. The peer's lines are fixed by its own code, four at most.
constexpr int kLines = 5;

ITargetPtr MakeBenchTarget() {
    struct Element {
        int kind;
        const wchar_t* name;
        const wchar_t* second;
    };
    // Ordered from the country down to the street, because the loop below makes each entry the
    // parent of the next. The first number is the kind, by which the peer asks for names: 8 and 16
    // for one line, 16 and 5 for the next, 0 for the country.
    const Element chain[] = {{0, L"Germany", nullptr},
                             {2, L"Bavaria", nullptr},
                             {5, L"80331", nullptr},
                             {8, L"M\u00fcnchen", nullptr},
                             {16, L"Leopoldstra\u00dfe", L"Leopoldstra\u00dfe 12"}};
    GeoResultPtr leaf;
    for (const Element& element : chain) {
        GeoResultPtr result(new GeoResult(element.kind));
        result->SetName(element.name);
        if (element.second != nullptr) result->SetInfoText(element.second);
        if (element.kind == 0) result->GetAttributes()->SetInt(ResultAttributes::kCountryCode, 48);
        // The first result has no parent. After the loop, leaf is the street, from which the rest
        // of the chain is reached through the parents.
        if (leaf) result->SetParent(leaf);
        leaf = result;
    }
    ITargetPtr target = Target::Create(nullptr);
    target->SetKind(ITarget::kPlace, nullptr);
    target->SetSearchResult(leaf);
    // This name is set on the target itself and does not occur in the result chain.
    target->SetName(L"Caf\u00e9 Luitpold");
    return target;
}

void BM_TargetFormatter(benchmark::State& state) {
    // Lets go of the controller instance before the target is made, so the run does not begin with
    // one that was already set up.
    CNavAppController::ReleaseInstance();
    const ITargetPtr target = MakeBenchTarget();
    for (auto _ : state) {
        // Formatter and list are both new in each iteration, so their construction counts in the
        // time.
        CTargetFormatter formatter(target);
        StringList lines;
        formatter.GetEntries(lines, kLines);
        benchmark::DoNotOptimize(lines.GetCount());
    }
}
BENCHMARK(BM_TargetFormatter);

// Turns a null name into an empty string, since a std::wstring must not be built from a null
// pointer.
std::wstring Or(const wchar_t* text) { return text != nullptr ? text : L""; }

// The same lines, each through a swprintf buffer, into CGUIStrings as the list holds them.
void BM_ConcatAndSwprintf(benchmark::State& state) {
    const ITargetPtr target = MakeBenchTarget();
    for (auto _ : state) {
        std::vector<std::wstring> built;
        wchar_t buffer[256];
        const std::wstring name = Or(target->GetName());
        if (!name.empty()) built.push_back(name);
        // The strings returned by Or live until the end of the whole statement, so the c_str()
        // pointers stay valid during the call. This line and the next are added even if both parts
        // are empty, and then hold just the space; the name and country lines are left out when
        // empty.
        std::swprintf(buffer, 256, L"%ls %ls", Or(target->GetAncestorName(8)).c_str(),
                      Or(target->GetAncestorName(16)).c_str());
        built.emplace_back(buffer);
        std::swprintf(buffer, 256, L"%ls %ls", Or(target->GetAncestorSecondText(16)).c_str(),
                      Or(target->GetAncestorName(5)).c_str());
        built.emplace_back(buffer);
        const std::wstring country = Or(target->GetAncestorName(0));
        // One country name is respelt; others, such as "Germany", pass unchanged.
        if (!country.empty()) built.push_back(country == L"Usa" ? L"USA" : country);
        StringList lines;
        // The conversion into the list's string type is part of the timed work.
        for (const std::wstring& line : built) lines.PushBack(WStringToGUIString(line));
        benchmark::DoNotOptimize(lines.GetCount());
    }
}
BENCHMARK(BM_ConcatAndSwprintf);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"target lines: CTargetFormatter / wstring + swprintf", "BM_TargetFormatter",
                                  "BM_ConcatAndSwprintf"}});
}
