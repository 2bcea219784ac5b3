/*
 * Connects four of the shell's slots to the input commands and the target formatter, so that code
 * which knows only the slots can use them. Filling and clearing cover the same four slots, so a
 * slot added to one function belongs in the other as well.
 */
#include "app/formatters/input/InputSlots.h"

#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "app/shell/UpperClasses.h"
#include "foundation/lists/StringList.h"

namespace {

// Name, place, street, federal state and country: every line the formatter can give.
constexpr int kAllTargetLines = 5;

std::vector<std::wstring> TargetEntries(const ITargetPtr& target) {
    StringList lines;
    CTargetFormatter(target).GetEntries(lines, kAllTargetLines);
    std::vector<std::wstring> entries;
    for (auto line = lines.Begin(); line.IsValid(); line.Next()) entries.push_back(GUIStringToWString(line.Get()));
    return entries;
}

}  // namespace

void FillInputSlots() {
    // The lambdas capture nothing, so a filled slot holds no state of its own and each call makes
    // a new command.
    upper::insertTargetIntoRouteCmd.Fill([](int32_t position) { return new CInsertTargetIntoRouteCmd(position); });
    upper::selectSearchModeCmd.Fill([](int32_t mode) { return new CSelectSearchModeCmd(mode); });
    upper::useSelectedResultAsTargetCmd.Fill([] { return new CUseSelectedResultAsTargetCmd(); });
    upper::targetFormatterGetEntries.Fill(&TargetEntries);
}

void ClearInputSlots() {
    upper::insertTargetIntoRouteCmd.Clear();
    upper::selectSearchModeCmd.Clear();
    upper::useSelectedResultAsTargetCmd.Clear();
    upper::targetFormatterGetEntries.Clear();
}
