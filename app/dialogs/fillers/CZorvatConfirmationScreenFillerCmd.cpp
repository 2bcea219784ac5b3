/*
 * Reads the destination's details, finds the screen's objects by ID and writes name, address and
 * phone number into them. Fill looks up all objects before it changes any, then sets the layout
 * and visibility, and leaves the phone part to ShowPhone. ShowPhone hands a number that can be
 * dialled to BindCallButton, which sets the call command and queues the fillers for the button. Do
 * runs all this inside RunCaught.
 */
#include "app/dialogs/fillers/CZorvatConfirmationScreenFillerCmd.h"

#include <optional>
#include <string>
#include <utility>

#include "app/dialogs/DialString.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/CPhoneButtonFormatter.h"
#include "app/formatters/info/CTargetDetailsFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

constexpr const char* kConfirmationClass = "CZorvatConfirmationScreenFillerCmd";
constexpr const char* kConfirmationFormatterFailed =
    "CZorvatConfirmationScreenFillerCmd::Do: GetData()-call of formatter returned false!\n";

// Sizes and positions are 16.16 fixed point, so 38 pixels become 38 × 65536 = 2490368.
constexpr int32_t ConfirmationPx(int32_t pixels) { return pixels << 16; }
constexpr int32_t kConfirmationPoiNameHeight = 38;
constexpr int32_t kConfirmationPoiAddressHeight = 60;
constexpr int32_t kConfirmationPoiAddressY = 78;

// Null has two meanings here: the object is neither a text field nor a button, or it is one that
// has no label object.
CGUIText* ConfirmationLabelOf(CGUIObject& object) {
    if (auto* field = dynamic_cast<CGUITextField*>(&object)) return field->GetLabel();
    if (auto* button = dynamic_cast<CGUIButton*>(&object)) return button->GetLabel();
    return nullptr;
}

// Writes into an existing label directly; without one, the text goes through the control's own
// SetLabelText. An object of another type is left unchanged without an error.
void SetConfirmationLabel(CGUIObject& object, const CGUIString& text) {
    if (CGUIText* label = ConfirmationLabelOf(object)) {
        label->SetText(text);
    } else if (auto* field = dynamic_cast<CGUITextField*>(&object)) {
        field->SetLabelText(text);
    } else if (auto* button = dynamic_cast<CGUIButton*>(&object)) {
        button->SetLabelText(text);
    }
}

// The result is dereferenced without a test, so this relies on the helper not returning null for a
// missing object.
CGUIObject& CheckedOnScreen(CGUICompositeObject* parent, int32_t id) {
    return *CGeneralHelper::GetInstance().GetAndCheckObjectByID(parent, id);
}

std::unique_ptr<CFormatter> CallButtonFormatter() { return std::make_unique<CPhoneButtonFormatter>(); }

// Makes a new filler with its own formatter on each call, since every wrapper in BindCallButton
// takes one for itself. The result may be null.
CBaseFillerCmd* CallButtonFiller() {
    return upper::zorvatBluetoothButtonEnableFillerCmd.Create(CZorvatConfirmationScreenFillerCmd::kCallButton,
                                                              CallButtonFormatter(), true, true, true);
}

}  // namespace

// Borrowed pointers to the screen's objects, gathered anew by each Fill and not kept after it.
// Fill sets every field before it passes the struct on, so ShowPhone uses them without null tests.
struct CZorvatConfirmationScreenFillerCmd::Objects {
    CGUIObject* address;
    CGUIObject* name;
    CGUIObject* caption;
    CGUIObject* phone;
    CGUIObject* addressSecond;
    CGUIObject* nameSecond;
    CGUIObject* phoneSecond;
    CGUIObject* group;
    CGUIObject* call;
};

CZorvatConfirmationScreenFillerCmd::CZorvatConfirmationScreenFillerCmd(int32_t objectId,
                                                                       std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CZorvatConfirmationScreenFillerCmd::Do() { RunCaught(kConfirmationClass, [this] { Fill(); }); }

void CZorvatConfirmationScreenFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    TargetDetailsData data;
    // The result is only remembered here: a failure is raised further down, after the call button
    // has been hidden on a device without Bluetooth.
    const bool formatted = GetFormatter()->GetData(data);

    CGUICompositeObject* root = CGUI::GetInstance();
    Objects objects{};
    objects.address = &CheckedOnScreen(root, kAddress);
    objects.name = &CheckedOnScreen(root, kName);
    objects.caption = &CheckedOnScreen(root, kPhoneCaption);
    objects.phone = &CheckedOnScreen(root, kPhone);
    objects.addressSecond = &CheckedOnScreen(root, kAddressSecond);
    objects.nameSecond = &CheckedOnScreen(root, kNameSecond);
    // Only its presence is checked; the object itself is not changed.
    static_cast<void>(CheckedOnScreen(root, kKept));
    objects.phoneSecond = &CheckedOnScreen(root, kPhoneSecond);
    objects.group = &CheckedOnScreen(root, kPoiGroup);
    auto* group = dynamic_cast<CGUICompositeObject*>(objects.group);
    if (group == nullptr) fillers::Fail("CZorvatConfirmationScreenFillerCmd::Do: object 564 holds no objects.\n");
    // Looked up inside the group and not from the root, which is why the group must be a composite
    // object.
    objects.call = &CheckedOnScreen(group, kCallButton);

    if (!HasBluetooth()) objects.call->SetInvisible(true);
    if (!formatted) fillers::Fail(kConfirmationFormatterFailed);

    // For a POI the name may wrap onto more lines, and the address gets a height and position of
    // its own to fit below it.
    if (data.isPoi) {
        objects.name->SetHeight(ConfirmationPx(kConfirmationPoiNameHeight));
        if (CGUIText* label = ConfirmationLabelOf(*objects.name)) {
            label->SetSingleLine(false);
            label->SetAlignment(0, 0);
        }
        objects.address->SetHeight(ConfirmationPx(kConfirmationPoiAddressHeight));
        objects.address->SetRelativeY(ConfirmationPx(kConfirmationPoiAddressY));
    }
    // The call button lies in this group, so hiding the group for a plain address hides the button
    // too.
    objects.group->SetInvisible(!data.isPoi);
    objects.caption->SetInvisible(!data.isPoi);
    objects.phone->SetInvisible(!data.isPoi);
    objects.name->SetInvisible(data.title.IsEmpty());

    // Name, address and phone number each have a second object, which gets the same text but no
    // change of visibility or layout here.
    SetConfirmationLabel(*objects.name, data.title);
    SetConfirmationLabel(*objects.nameSecond, data.title);
    SetConfirmationLabel(*objects.address, data.body);
    SetConfirmationLabel(*objects.addressSecond, data.body);
    // Must come after the visibility calls above: for a POI without a number it hides the phone
    // and caption that they have just shown.
    ShowPhone(objects, data);
    GetTarget()->InvalidateArea();
}

void CZorvatConfirmationScreenFillerCmd::ShowPhone(const Objects& objects, const TargetDetailsData& data) {
    if (data.phone.IsEmpty()) {
        objects.phone->SetInvisible(true);
        objects.caption->SetInvisible(true);
        objects.call->SetGrayedOut(true);
        return;
    }
    if (CGUIText* caption = ConfirmationLabelOf(*objects.caption)) caption->SetTextID(kPhoneCaptionText);
    SetConfirmationLabel(*objects.phone, data.phone);
    SetConfirmationLabel(*objects.phoneSecond, data.phone);
    // Map data may hold anything in a number: only a dial string reaches the phone.
    const std::optional<std::wstring> dial = ToDialString(std::wstring_view(GUIStringToWString(data.phone)));
    // Leaving before BindCallButton also means that no filler is queued for the grayed button, and
    // that its command is not replaced.
    if (!dial) {
        objects.call->SetGrayedOut(true);
        return;
    }
    BindCallButton(*objects.call, *dial, data.title);
}

// Sets the call command if the object is a button, then queues five fillers for it: four inside
// wrappers that tie them to Bluetooth updates, and one directly. The fillers address the button by
// its ID, not through the reference passed in.
void CZorvatConfirmationScreenFillerCmd::BindCallButton(CGUIObject& button, const std::wstring& dial,
                                                        const CGUIString& name) {
    if (auto* callButton = dynamic_cast<CGUIButton*>(&button)) {
        const CGUIString number = WStringToGUIString(dial);
        callButton->SetCommand(upper::zorvatBluetoothPlaceCallCommand.Create(&number, &name));
    }
    // A filler whose creation failed gets no wrapper; one without a wrapper is not kept.
    const auto wrapped = [](CGUICommand* (*wrap)(CBaseFillerCmd*)) {
        CBaseFillerCmd* filler = CallButtonFiller();
        if (filler == nullptr) return;
        // Once wrapped, only the wrapper is queued. If wrapping fails, the filler has no user left
        // and is taken out of the command handler below.
        if (CGUICommand* wrapper = wrap(filler)) return fillers::Queue(wrapper);
        CGUICommand* unused = filler;
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(unused);
    };
    wrapped([](CBaseFillerCmd* filler) { return upper::zorvatBluetoothStatusUpdateCmd.Create(filler); });
    wrapped([](CBaseFillerCmd* filler) -> CGUICommand* { return new CBluetoothEvent18UpdateCmd(filler); });
    wrapped([](CBaseFillerCmd* filler) -> CGUICommand* { return new CBluetoothEvent13UpdateCmd(filler); });
    wrapped([](CBaseFillerCmd* filler) -> CGUICommand* { return new CBluetoothFillerCmd(filler); });
    // This one has no wrapper and so does not depend on an update to be run.
    fillers::Queue(CallButtonFiller());
}
