/*
 * Turns traffic manager entries into the values a row shows. The constructor gathers what the rows
 * of one call share, Fill resets a row and sets everything but the distance, and SetDistance may
 * then add that.
 */
#include "app/formatters/traffic/TmcRowBuilder.h"

#include "app/formatters/text/DistanceTexts.h"
#include "app/formatters/text/UnitDistance.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/formatters/traffic/SignPostColours.h"
#include "app/formatters/traffic/TMCListRow.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/manager/TmcMessageEntry.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int32_t kTmcDistanceDecimals = 1;

}  // namespace

// The pointer is borrowed: no reference is taken for it here, so the message must be held
// elsewhere while it is used.
TmcMessageEntry* TmcEntryOf(const TmcMessageRef& message) { return dynamic_cast<TmcMessageEntry*>(message.Get()); }

CGUIString TrafficText(int32_t textId) {
    CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    return texts != nullptr ? texts->GetText(textId) : CGUIString();
}

int32_t TmcAvoidState(int avoidKind, bool toggled) {
    constexpr int32_t kNoToggle = 1;
    constexpr int32_t kNotAvoided = 2;
    constexpr int32_t kAvoided = 3;
    // The state shown is the one the message has once the user's toggle is applied.
    switch (avoidKind) {
        case tmc::kAvoidKindOpen:
            return toggled ? kAvoided : kNotAvoided;
        case tmc::kAvoidKindAvoided:
            return toggled ? kNotAvoided : kAvoided;
        default:
            return kNoToggle;
    }
}

// The controller is kept by reference and must outlive the builder. The folder is made from
// store_, so store_ has to stay declared before signFolder_. Without a store the base path is
// empty and the folder is just "tmc/Signs/" or its US variant.
TmcRowBuilder::TmcRowBuilder(CNavAppController& controller)
    : controller_(controller),
      store_(SettingsStore::GetInstance()),
      imperial_(CurrentUnitSettings().imperial),
      signFolder_(SignPictureFolder(store_ ? store_->GetBasePath() : std::wstring(), controller.Core().GetMapKind())) {}

void TmcRowBuilder::Fill(const TmcMessageEntry& entry, TMCListRow& row) const {
    row.valueText = CGUIString();
    row.unitText = CGUIString();
    row.key = static_cast<uint32_t>(entry.key);
    row.avoidState = TmcAvoidState(entry.kind, controller_.IsTMCMessageDecisionToggled(entry.key));
    row.firstText = WStringToGUIString(entry.headline);
    row.secondText = WStringToGUIString(entry.texts[0]);
    // The entry's value serves as the road class here; outside 0 to 2 it gives the default
    // colours.
    const SignPostColours colours = ReadSignPostColours(store_.Get(), entry.country, entry.value);
    row.foregroundColour = colours.foreground;
    row.backgroundColour = colours.background;
    LoadSignPictures(entry.textMap, signFolder_, row.images);
}

void TmcRowBuilder::SetDistance(TmcMessageEntry& entry, TMCListRow& row) const {
    const int metres = entry.GetPosition(true);
    // A negative position means no distance, while 0 is shown as one. The row is left untouched,
    // so its texts are empty only if Fill ran before.
    if (metres < 0) return;
    const float distance = static_cast<float>(metres);
    const UnitDistance shown = imperial_ ? MakeImperialDistanceFromMetres(distance) : MakeMetricDistance(distance);
    // With metric units 2560 metres are 2.56 kilometres and show as "2.5", as the number text cuts
    // instead of rounding.
    row.valueText = WStringToGUIString(shown.GetNumberText(kTmcDistanceDecimals));
    row.unitText = WStringToGUIString(shown.GetUnitText());
}
