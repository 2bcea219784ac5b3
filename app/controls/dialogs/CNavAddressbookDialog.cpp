/*
 * Reads the address-book dialog and then sets up the command that fills it. CreateFiller hands a
 * new formatter and the table of ids to the base class, which builds the filler and queues it.
 */
#include "app/controls/dialogs/CNavAddressbookDialog.h"

#include <memory>

#include "app/formatters/input/CStoredTargetInputFormatter.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

// The complex list 140 and the navigation button 498 of the dialog; the rest is the filler's.
constexpr SearchDialogFillerIds kAddressbookFillerIds = {0,  0,  0,   140, 0,   0,   0,  498,
                                                         22, 41, 314, 136, 137, 138, 139};

}  // namespace

CNavAddressbookDialog::CNavAddressbookDialog() = default;

CNavAddressbookDialog::CNavAddressbookDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                             const int32_t& height, CGUICompositeObject* parent,
                                             const int32_t& objectId)
    : CNavDialogComposite(x, y, width, height, parent, objectId) {}

void CNavAddressbookDialog::ReadFromStream() {
    CheckClassVersionWithText(
        "CNavAddressbookDialog::ReadFromStream:             Incompatible class version! Current version is ",
        CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
    // Comes last, so the composite and its children have been read by the time the filler is
    // queued.
    CreateFiller();
}

void CNavAddressbookDialog::CreateFiller() {
    // Overwrites the pointer to an earlier filler without withdrawing that one from the queue. The
    // result is null when no filler could be made.
    filler_ = QueueSearchFiller(kFilledObject, std::make_unique<CStoredTargetInputFormatter>(false, true),
                                kAddressbookFillerIds);
}
