/*
 * Shows the next sign in the signpost header, or swaps the header for the status indicator when
 * the formatter's record is hidden. Do runs Fill under RunCaught; Fill looks up what it needs,
 * reads one record and then either refreshes the visible sign in place or flips both objects and
 * re-stacks the parent. The destructor hides the header again, so the layout closes up once the
 * filler is gone.
 */
#include "app/dialogs/fillers/CHeaderFillerCmd.h"

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/guidance/CNavSignPostControl.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/GuidanceFillerSteps.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr const char* kHeaderNoMap = "CHeaderFillerCmd::Do: The map object pointer is NULL.\n";
constexpr const char* kHeaderNoIndicator = "CHeaderFillerCmd::Do: The StatusIndicator object pointer is NULL.\n";
constexpr const char* kHeaderNotASign = "CHeaderFillerCmd::Do: The header is not a sign post control.\n";
constexpr const char* kHeaderNoStackingParent = "CHeaderFillerCmd::Do: The header has no stacking parent.\n";

void HeaderSetColours(CGUIText* text, uint32_t colour) {
    if (text != nullptr) text->SetTextColors(colour, colour, colour, colour);
}

// The prefix is put in brackets, so "A7" is shown as "(A7)"; an empty text gives an empty prefix
// instead of "()".
void HeaderFillSign(CNavSignPostControl& header, const HeaderData& record) {
    header.SetSignColor(record.background);
    header.SetPrefixText(record.text.IsEmpty() ? CGUIString("") : "(" + record.text + ")");
    HeaderSetColours(header.GetSecondText(), record.foreground);
    header.SetMainText(record.secondText);
    HeaderSetColours(header.GetLabel(), record.foreground);
}

}  // namespace

CHeaderFillerCmd::CHeaderFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

CHeaderFillerCmd::~CHeaderFillerCmd() {
    try {
        // Looked up by ID at this moment: a header that is gone or already hidden needs no
        // re-stacking.
        CGUIObject* header = fillers::FindInRoot(kHeaderObject);
        if (header == nullptr || header->IsInvisible()) return;
        header->SetInvisible(true);
        guidancefill::RestackIfStacking(header->GetParent());
    } catch (...) {
        // A destructor must not throw; the header stays as it is.
    }
}

void CHeaderFillerCmd::Do() {
    RunCaught("CHeaderFillerCmd", [this] { Fill(); });
}

void CHeaderFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    CNavMap* map = fillers::FindMap();
    if (map == nullptr) {
        static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", kHeaderNoMap));
        return;
    }
    CGUIObject* indicator = fillers::FindInRoot(kStatusIndicatorObject);
    if (indicator == nullptr) {
        static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", kHeaderNoIndicator));
        return;
    }
    if (!guidancefill::IsNavigationView(kHeaderNoMap)) return;
    auto* header = dynamic_cast<CNavSignPostControl*>(GetTarget());
    if (header == nullptr) fillers::Fail(kHeaderNotASign);

    // Without traffic signs the formatter leaves the record as it is: the header then stays
    // hidden.
    HeaderData record;
    record.hidden = true;
    if (!GetFormatter()->GetData(record)) return;

    // Equal flags mean the visibility does not change: the layout and the indicator are left
    // alone, and only a visible sign gets its new contents and a redraw.
    if (header->IsInvisible() == record.hidden) {
        if (!header->IsInvisible()) {
            HeaderFillSign(*header, record);
            header->InvalidateArea();
        }
        return;
    }
    // The parent is resolved before either flag is changed. With record.hidden false the indicator
    // goes and the header appears; with true it is the other way round, and the parent is
    // re-stacked for the new set of visible children.
    CNavRepositionCompositeObject& parent = guidancefill::StackingParent(*header, kHeaderNoStackingParent);
    indicator->SetInvisible(!record.hidden);
    header->SetInvisible(record.hidden);
    if (!header->IsInvisible()) HeaderFillSign(*header, record);
    guidancefill::Restack(parent);
}
