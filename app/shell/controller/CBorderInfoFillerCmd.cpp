#include "app/shell/controller/CBorderInfoFillerCmd.h"

#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUITextField.h"

GeoResultPtr FindPositionCountry(IGPSPosition& position) {
    ITargetPtr target;
    position.GetTarget(target);
    if (!target) return GeoResultPtr();
    return GeoResult::FindAncestor(target->GetSearchResult(false), GeoResult::kCountry);
}

bool CBorderInfoFormatter::GetData(FormatterRecord& record) {
    auto* border = dynamic_cast<BorderInfoRecord*>(&record);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    quor::IntfPtr<IGPSPosition> position;
    if (border == nullptr || !controller || !controller->GetCurrentPosition(position)) return false;
    const GeoResultPtr country = FindPositionCountry(*position.Get());
    if (!country) return false;
    border->country = country->Name();
    return true;
}

CBorderInfoFillerCmd::CBorderInfoFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CBorderInfoFillerCmd::Do() {
    CBaseFillerCmd::Do();
    auto* field = dynamic_cast<CGUITextField*>(GetTarget());
    if (field == nullptr || GetFormatter() == nullptr) return;
    BorderInfoRecord record;
    if (!GetFormatter()->GetData(record)) return;
    field->SetLabelText(CGUIString(record.country.c_str()));
}
