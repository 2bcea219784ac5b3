#include "app/dialogs/fillers/CGPSDialogFillerCmd.h"

#include <utility>

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/status/CGPSInfoFormatter.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr int32_t kAddressLineFields[] = {364, 365, 366};
constexpr int32_t kJoinedAddressField = 1046;

CGUITextField* FieldIn(CGUIObject& target, int32_t id) {
    return dynamic_cast<CGUITextField*>(target.GetObjectByID(id));
}

// The record's texts into 361, 367, 363, 359, 360, 368, 362 and 369; missing fields skipped.
void ShowValues(CGUIObject& target, const GPSInfoData& data) {
    const std::pair<int32_t, const CGUIString*> fields[] = {
        {361, &data.gpsTimeText}, {367, &data.latitudeText}, {363, &data.longitudeText}, {359, &data.heightText},
        {360, &data.headingText}, {368, &data.countText},    {362, &data.qualityText},   {369, &data.speedText},
    };
    for (const auto& [id, text] : fields) {
        if (CGUITextField* field = FieldIn(target, id)) field->SetLabelText(*text);
    }
}

// The formatter's line count; none for a formatter of another kind.
int32_t AddressLineCount(const CFormatter* formatter) {
    const auto* gps = dynamic_cast<const CGPSInfoFormatter*>(formatter);
    return gps != nullptr ? gps->GetAddressLineCount() : 0;
}

}  // namespace

CGPSDialogFillerCmd::CGPSDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CGPSDialogFillerCmd::Do() {
    fillers::RunLogged("An Exception is caught in CGPSDialogFillerCmd::Do: Something bad happened.\n",
                       [this] { Fill(); });
}

void CGPSDialogFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* target = GetTarget();
    if (GetFormatter() == nullptr || target == nullptr) return;
    GPSInfoData data;
    if (!GetFormatter()->GetData(data)) return;
    ShowValues(*target, data);
    const int32_t lines = AddressLineCount(GetFormatter());
    // The list is walked only at fields that exist: without 364 it is never started, so the
    // later fields stay empty; without 365 its line goes on to 366.
    const bool wanted[] = {lines > 0, lines > 1, lines == 3};
    bool started = false;
    auto line = data.addressLines.Begin();
    for (int32_t i = 0; i < 3 && wanted[i]; ++i) {
        CGUITextField* field = FieldIn(*target, kAddressLineFields[i]);
        if (field == nullptr) continue;
        if (i == 0) {
            started = true;
        } else if (started && line.IsValid()) {
            line.Next();
        }
        field->SetLabelText(started && line.IsValid() ? line.Get() : CGUIString());
    }
    target->InvalidateArea();
}

CZorvatGPSDialogFillerCmd::CZorvatGPSDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CZorvatGPSDialogFillerCmd::Do() {
    fillers::RunLogged("An Exception is caught in CZorvatGPSDialogFillerCmd::Do: Something bad happened.\n",
                       [this] { Fill(); });
}

void CZorvatGPSDialogFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* target = GetTarget();
    if (GetFormatter() == nullptr || target == nullptr) return;
    GPSInfoData data;
    if (!GetFormatter()->GetData(data)) return;
    if (CGUIObject* positioned = fillers::FindInRoot(kPositionDependentId)) {
        positioned->SetGrayedOut(data.positionUnusable);
    }
    ShowValues(*target, data);
    const int32_t lines = AddressLineCount(GetFormatter());
    if (lines <= 0) return;
    CGUIString joined;
    auto line = data.addressLines.Begin();
    if (line.IsValid() && !line.Get().IsEmpty()) joined += line.Get();
    if (lines > 1) {
        for (int32_t i = 1; i < 3 && i < lines; ++i) {
            if (line.IsValid()) line.Next();
            if (line.IsValid() && !line.Get().IsEmpty()) {
                joined += ", ";
                joined += line.Get();
            }
        }
        if (!joined.IsEmpty()) joined += ".";
    }
    if (CGUITextField* field = FieldIn(*target, kJoinedAddressField)) field->SetLabelText(joined);
}
