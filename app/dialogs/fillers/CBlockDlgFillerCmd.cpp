/*
 * Takes one set of blocking distances from the formatter to two places, the dialog's button labels
 * and the map interface's meters, with the same index meaning the same distance in both. Do runs
 * Fill under a logging guard and finishes the command afterwards.
 */
#include "app/dialogs/fillers/CBlockDlgFillerCmd.h"

#include <array>
#include <string>

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/text/CBlockDlgFormatter.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "gui/framework/CGUIButton.h"

namespace {

// Taken from the record, so that the button array, both loops and the entries keep one size.
constexpr size_t kBlockButtonCount = BlockDistanceRecord::kEntryCount;
constexpr const char* kBlockNoDialog = "CBlockDlgFillerCmd::Do: block dialog point is NULL or formatter is NULL.\n";
constexpr const char* kBlockNotComposite = "CBlockDlgFillerCmd::Do: Block dialog is not a composite object.\n";
constexpr const char* kBlockCaught = "An Exception is caught in CBlockDlgFillerCmd::Do: something bad happened.\n";

[[noreturn]] void BlockFailMissingButton(int32_t buttonId) {
    const std::string message =
        "CBlockDlgFillerCmd::Do: The button " + std::to_string(buttonId) + " of the block dialog does not exist.\n";
    fillers::Fail(message.c_str());
}

}  // namespace

CBlockDlgFillerCmd::CBlockDlgFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CBlockDlgFillerCmd::Do() {
    fillers::RunLogged(kBlockCaught, [this] { Fill(); });
    // Reached after a failure only because RunLogged keeps the exception from leaving, so work
    // that can throw belongs in Fill.
    static_cast<void>(Finish());
}

void CBlockDlgFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* dialog = GetTarget();
    if (dialog == nullptr || GetFormatter() == nullptr) fillers::Fail(kBlockNoDialog);
    // Entries the formatter leaves unfilled keep an empty text and block meter 0.
    BlockDistanceRecord record;
    // Without data the labels and meters stay as they were, and Do still finishes the command.
    if (!GetFormatter()->GetData(record)) return;
    if (!dialog->IsCompositeObject()) fillers::Fail(kBlockNotComposite);
    // All six are looked up first, so that a broken dialog file changes no meter.
    std::array<CGUIButton*, kBlockButtonCount> buttons{};
    for (size_t i = 0; i < kBlockButtonCount; ++i) {
        // The dialog's button IDs must be consecutive: index 2 looks for button 199.
        const int32_t buttonId = kFirstButton + static_cast<int32_t>(i);
        buttons[i] = dynamic_cast<CGUIButton*>(dialog->GetObjectByID(buttonId));
        if (buttons[i] == nullptr) BlockFailMissingButton(buttonId);
    }
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    for (size_t i = 0; i < kBlockButtonCount; ++i) {
        buttons[i]->SetLabelText(record.entries[i].text);
        // Label and meter are set in the same pass, so the distance shown on a button is the one
        // its meter holds.
        map.SetBlockMeter(static_cast<uint32_t>(i), static_cast<int32_t>(record.entries[i].value));
    }
    dialog->InvalidateArea();
}
