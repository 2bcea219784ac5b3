/*
 * Fills the dialog's record from one of two distance lists in the settings, chosen by the current
 * unit system, and formats each value with the matching distance function. Without a settings
 * store or a readable list the entries stay untouched, and the call still counts as handled.
 */
#include "app/formatters/text/CBlockDlgFormatter.h"

#include <algorithm>
#include <string>

#include "app/formatters/text/UnitDistance.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/formatters/text/WholeNumber.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/xml/XmlAccess.h"

bool CBlockDlgFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<BlockDistanceRecord*>(&record);
    if (data == nullptr) return false;
    const bool imperial = CurrentUnitSettings().imperial;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return true;
    XmlFloatList values;
    if (!store->GetFloatList(SettingsStore::kApplicationSettings, imperial ? kYardPath : kMetrePath, values)) {
        return true;
    }
    const size_t count = std::min(values.size(), data->entries.size());
    for (size_t i = 0; i < count; ++i) {
        const float v = values[i];
        const UnitDistance d = imperial ? MakeImperialDistance(v) : MakeMetricDistance(v);
        const std::wstring text = d.GetNumberText(1) + L" " + d.GetUnitText();
        // The value keeps the number as listed, cut to a whole, while the text may move to the
        // larger unit: 2500 from the metre list stays 2500 beside a text in kilometres.
        data->entries[i].value = TruncateToUInt32(v);
        data->entries[i].text = CGUIString(text.c_str());
    }
    return true;
}
