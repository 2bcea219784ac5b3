/*
 * Turns a row's id into its stored target and spreads the target's formatted entries over the
 * row's text fields.
 */
#include "app/formatters/search/CStoredTargetListFormatter.h"

#include "app/formatters/search/StoredTargetLists.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/lists/StringList.h"

namespace {
constexpr int kRowLines = 3;
}  // namespace

bool CStoredTargetListFormatter::GetData(FormatterRecord& record) {
    // The cast to a reference throws std::bad_cast for a record of another type.
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        const ITargetPtr target = StoredTargetOfRow(filled.id);
        if (!target) return false;
        CTargetFormatter formatter(target);
        StringList lines;
        formatter.GetEntries(lines, kRowLines);
        CGUIString* fields[] = {&filled.firstLine, &filled.secondLine, &filled.thirdLine};
        size_t at = 0;
        // The bound matches the size of fields; with fewer lines the remaining fields keep their
        // content.
        for (auto line = lines.Begin(); line.IsValid() && at < kRowLines; line.Next()) *fields[at++] = line.Get();
        filled.iconId = 0;
        return true;
    });
}
