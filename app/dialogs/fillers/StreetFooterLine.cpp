/*
 * Shows or hides one street line of the map footer from the formatter's record: lookups that can
 * fail come first, then visibility and text, and layout only when the visibility flips.
 */
#include "app/dialogs/fillers/StreetFooterLine.h"

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/guidance/CNavIntersection.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/GuidanceFillerSteps.h"
#include "app/formatters/text/CStreetNameFormatter.h"
#include "gui/framework/CGUITextField.h"

void FillStreetFooterLine(CGUIObject* line, CFormatter& formatter, const StreetFooterTexts& texts) {
    if (!guidancefill::IsNavigationView(texts.noMap)) return;
    StreetNameData record;
    // Preset to no data, so a formatter that succeeds without touching the flag hides the line.
    record.noData = 1;
    if (!formatter.GetData(record)) return;
    const bool hidden = record.noData != 0;

    auto* footer = dynamic_cast<CNavIntersection*>(line->GetParent());
    if (footer == nullptr) fillers::Fail(texts.noIntersection);
    const bool changes = line->IsInvisible() != hidden;
    // Looked up before anything changes, so that a broken dialog file leaves the footer as
    // it was.
    CNavRepositionCompositeObject* area = nullptr;
    if (changes) {
        area = guidancefill::AsStacking(footer->GetParent());
        if (area == nullptr) fillers::Fail(texts.noFooterArea);
    }
    auto* field = dynamic_cast<CGUITextField*>(line);

    // The footer is uncovered even when the line was already visible; hiding a line leaves the
    // footer's own visibility alone.
    if (!hidden) footer->SetInvisible(false);
    // Same visibility: a new street name needs no new layout.
    if (!changes) {
        if (!line->IsInvisible() && field != nullptr) field->SetLabelText(record.text);
        return;
    }
    line->SetInvisible(hidden);
    if (!line->IsInvisible() && field != nullptr) field->SetLabelText(record.text);
    footer->UpdateLayout();
    guidancefill::Restack(*area);
}
