/*
 * Fills a TargetDetailsData record from the controller's last target. GetData collects the
 * target's display lines, lets ComposeTargetDetails divide them between title and body, and adds
 * the contact fields when the search result is a POI. The record is first written after the checks
 * have passed, so a false return leaves it unchanged.
 */
#include "app/formatters/info/CTargetDetailsFormatter.h"

#include "app/formatters/info/PoiContacts.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/lists/StringList.h"

namespace {

constexpr int kDetailLines = 10;
constexpr char kDetailsLineBreak[] = "\n";

}  // namespace

// With lines A, B, C a named POI gets title A and body "B\nC". A named non-POI or an unnamed POI
// gets title A and body "\nB\nC", since the loop puts a break before each line it appends. With
// neither flag the title keeps its value and the body is "A\nB\nC".
void ComposeTargetDetails(const std::vector<CGUIString>& lines, bool named, bool poi, TargetDetailsData& data) {
    size_t cursor = 0;
    bool titled = false;
    data.body = CGUIString();
    if (named && cursor < lines.size()) {
        data.title = lines[cursor++];
        titled = true;
    }
    if (poi && titled) {
        if (cursor < lines.size()) data.body = lines[cursor++];
    } else if (poi && cursor < lines.size()) {
        data.title = lines[cursor++];
        titled = true;
    }
    if (!titled && cursor < lines.size()) data.body = lines[cursor++];
    for (; cursor < lines.size(); ++cursor) data.body += CGUIString(kDetailsLineBreak) + lines[cursor];
}

bool CTargetDetailsFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<TargetDetailsData*>(&record);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr target;
    if (data == nullptr || !controller || !controller->GetLastTarget(target) || !target) return false;
    const GeoResultPtr result = target->GetSearchResult(false);
    if (!result) return false;
    std::vector<CGUIString> lines;
    try {
        StringList list;
        // When this throws, the copy loop below is skipped and lines stays empty: the body is then
        // emptied, the title keeps its value, and the contacts are still read.
        CTargetFormatter(target).GetEntries(list, kDetailLines);
        for (auto line = list.Begin(); line.IsValid(); line.Next()) lines.push_back(line.Get());
    } catch (const CGUIException&) {
        // Logged where it was thrown; the details show what the target has besides.
    }
    const bool poi = result->GetKind() == GeoResult::kPoi;
    ComposeTargetDetails(lines, target->GetName() != nullptr, poi, *data);
    data->isPoi = poi;
    if (poi) ReadPoiContacts(*result, data->phone, data->webAddress, data->fax);
    return true;
}
