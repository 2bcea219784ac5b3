/*
 * Copies a formatter's record onto the status bar: the time and its AM/PM text, or the volume
 * level and the matching button icons. Each Do wraps its Fill in RunLogged, so a failure thrown
 * inside Fill is logged and ends that run only. Fill runs the base Do first and then asks for
 * target and formatter; if either is missing it returns without a message. The controls are
 * changed only after GetData has succeeded, so a failed read leaves the last shown values.
 */
#include "app/dialogs/fillers/DeviceStatusBarFillers.h"

#include <utility>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/device/CZorvatVolume.h"
#include "app/controls/volume/CNavVolume.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr const char* kTimeCaught = "CZorvatTimeFillerCmd::Do: An exception was caught. Something bad happened.\n";
constexpr const char* kTimeNoDialog = "CZorvatTimeFillerCmd::Do: No Dialog Object ID was found \n";
constexpr const char* kTimeNoLabel = "CZorvatTimeFillerCmd::Do: Can't get Label of parent !!!! \n";
constexpr const char* kTimeNoAmPm = "CZorvatTimeFillerCmd::Do: The AM/PM field 641 is missing.\n";
constexpr const char* kVolumeCaught = "An Exception is caught in CZorvatVolumeFillerCmd::Do: Something bad happened.\n";
constexpr const char* kVolumeNotAControl = "CZorvatVolumeFillerCmd::Do: The target is not a volume control.\n";

// The topmost dialog's ID: the GUI root's last child; 0 when there is none.
int32_t TopDialogId() {
    CGUI* root = CGUI::GetInstance();
    const int32_t count = root != nullptr ? root->GetNumberOfChildren() : 0;
    // The last child has index count - 1, so 2 of 3 children. A null root gives count 0 and is not
    // dereferenced here.
    CGUIObject* top = count > 0 ? root->GetChild(count - 1) : nullptr;
    return top != nullptr ? top->GetID() : 0;
}

CGUIText* LabelOf(CGUIObject* object) {
    // An object of another class, a null object and a field without a label all give null.
    auto* field = dynamic_cast<CGUITextField*>(object);
    return field != nullptr ? field->GetLabel() : nullptr;
}

void ShowIfHidden(CGUIObject& object) {
    // The setter is called only on a real change, not on every clock update.
    if (object.IsInvisible()) object.SetInvisible(false);
}

void ShowAmPm(CGUICompositeObject* parent, const CGUIString& amPm) {
    CGUIObject* field = parent != nullptr ? parent->GetObjectByID(CZorvatTimeFillerCmd::kAmPmField) : nullptr;
    // Not every clock has the field beside it; the time is shown all the same.
    if (field == nullptr) {
        // Logs without throwing, so Fill still goes on to re-stack the container.
        fillers::LogCaught(kTimeNoAmPm);
        return;
    }
    // No AM/PM text hides the field; the next non-empty text shows it again through ShowIfHidden
    // below.
    if (amPm.IsEmpty()) {
        field->SetInvisible(true);
        return;
    }
    if (CGUIText* label = LabelOf(field)) {
        label->SetText(amPm);
        ShowIfHidden(*field);
    }
}

// The volume scaled to the control's steps, rounded up; the control refuses a level outside
// its range.
template <class Control>
void ShowVolume(Control& control, const VolumeState& record) {
    // The step count comes from the control itself, so the same record can give different levels
    // on the two control classes. They are reached through a template and need no common base.
    const auto level = static_cast<int16_t>(CVolumeFillerCmd::LevelOfVolume(record.volume, control.GetStepCount()));
    control.SetLevel(level);
    control.SetMuted(record.muted);
}

}  // namespace

CZorvatTimeFillerCmd::CZorvatTimeFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CZorvatTimeFillerCmd::Do() {
    fillers::RunLogged(kTimeCaught, [this] { Fill(); });
}

void CZorvatTimeFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* clock = GetTarget();
    if (clock == nullptr || GetFormatter() == nullptr) return;
    // 0 stands for no dialog, so a topmost dialog whose own ID is 0 fails as well.
    if (TopDialogId() == 0) fillers::Fail(kTimeNoDialog);
    ClockState record;
    if (!GetFormatter()->GetData(record)) return;
    CGUIText* label = LabelOf(clock);
    if (label == nullptr) fillers::Fail(kTimeNoLabel);
    label->SetText(record.timeText);
    ShowIfHidden(*clock);
    CGUICompositeObject* parent = clock->GetParent();
    // Done before the re-stacking below, because the AM/PM field may have just appeared or
    // disappeared.
    ShowAmPm(parent, record.amPmText);
    if (parent == nullptr) return;
    // Invalidated before and after the re-stacking, so that the old and the new arrangement are
    // both covered.
    parent->InvalidateArea();
    if (auto* container = dynamic_cast<CNavRepositionCompositeObject*>(parent)) container->RepositionElements();
    parent->InvalidateArea();
}

CZorvatVolumeFillerCmd::CZorvatVolumeFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CVolumeFillerCmd(targetId, std::move(formatter)) {}

void CZorvatVolumeFillerCmd::Do() {
    fillers::RunLogged(kVolumeCaught, [this] { Fill(); });
}

void CZorvatVolumeFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    VolumeState record;
    if (!GetFormatter()->GetData(record)) return;
    if (auto* device = dynamic_cast<CZorvatVolume*>(GetTarget())) {
        ShowVolume(*device, record);
    } else if (auto* bar = dynamic_cast<CNavVolume*>(GetTarget())) {
        // The program's own volume bar, where a dialog holds that one.
        ShowVolume(*bar, record);
    } else {
        // Thrown before the loop below, so the button icons stay as they were.
        fillers::Fail(kVolumeNotAControl);
    }
    // Volume 0 counts as silent even when not muted, and a muted record counts as silent at any
    // volume.
    const bool silent = record.volume == 0 || record.muted;
    for (int32_t id : kVolumeButtons) {
        auto* button = dynamic_cast<CNavGenericButton*>(fillers::FindInRoot(id));
        // A button that is absent or of another class is skipped; the others still get their
        // icons.
        if (button == nullptr) continue;
        if (silent) {
            button->SetImages(kMutedImage, kMutedImage, kMutedImage, kMutedImage, kMutedImage);
        } else {
            // Only the fourth image differs here, the grayed one; the silent case uses one image
            // for all five.
            button->SetImages(kSoundImage, kSoundImage, kSoundImage, kSoundGrayedImage, kSoundImage);
        }
    }
    // Only the first button, 152, is made visible; 153 and 809 get new images but keep their
    // visibility.
    if (CGUIObject* first = fillers::FindInRoot(kVolumeButtons[0])) {
        first->SetInvisible(false);
        if (CGUICompositeObject* parent = first->GetParent()) parent->InvalidateArea();
    }
}
