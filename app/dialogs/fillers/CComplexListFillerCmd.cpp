#include "app/dialogs/fillers/CComplexListFillerCmd.h"

#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUIImage.h"
#include "app/search/CurrentSearchCommands.h"

namespace {

bool ComplexMatchBit(const SearchListRow& row, uint32_t index) {
    const uint32_t bit = index % CComplexListFillerCmd::kMatchBits;
    return (row.mask[bit / 32] >> (bit % 32) & 1u) != 0;
}

// The search of the results shown is done with once a new set or a reset replaces them.
void ComplexRemoveHeaderSearch(CNavComplexList& list) {
    if (CNavExtended3LineTextField* header = list.GetHeader(); header && header->GetValue() != 0) {
        fillers::Queue(new NavigationManagement::CRemoveSearchCmd(header->GetValue()));
    }
}

bool ComplexHasThirdLine(const CNavComplexList& list) {
    return list.GetHeader() != nullptr && list.GetHeader()->GetTextLine(2) != nullptr;
}

int32_t ComplexEntryCount(const CNavComplexList& list) {
    return list.GetList() ? list.GetList()->GetNumberOfEntries() : 0;
}

}  // namespace

CComplexListFillerCmd::CComplexListFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CComplexListFillerCmd::Do() {
    RunCaught("CComplexListFillerCmd", [this] { Fill(); });
}

void CComplexListFillerCmd::Fill() {
    // Retired (or kept for the next event) after this pass unless a long queue continues.
    SetExecuteOnce(true);
    CBaseFillerCmd::Do();
    auto* list = dynamic_cast<CNavComplexList*>(GetTarget());
    if (list == nullptr || GetFormatter() == nullptr) return;
    SearchListRow row;
    int32_t results = 0;
    while (true) {
        // A filler that leaves after this run must take everything in now.
        if (IsAutoUpdate() && results == kResultsPerPass) {
            SetExecuteOnce(false);
            return;
        }
        if (!GetFormatter()->GetData(row)) return;
        if (row.id == kEndId) {
            // The search-further row ends a batch too, but stands in the list as its
            // more-entry (the list adds it only behind other entries).
            if (!row.firstLine.IsEmpty())
                list->AddEntry(row.firstLine, row.secondLine, row.thirdLine, static_cast<int32_t>(row.iconId), row.id);
            static_cast<void>(list->AutoOpenList());
            return;
        }
        if (row.id != 0) {
            AddResult(*list, row);
            ++results;
        } else if (row.flag) {
            ResetHeader(*list);
        } else {
            EndBatch(*list);
        }
    }
}

void CComplexListFillerCmd::MatchRange(const SearchListRow& row, uint32_t& start, uint32_t& end) {
    const uint32_t length = row.firstLine.GetLength();
    start = 0;
    while (start < length && !ComplexMatchBit(row, start)) ++start;
    if (start == length) {
        start = 0;
        end = 0;
        return;
    }
    end = start + 1;
    while (end < length && ComplexMatchBit(row, end)) ++end;
}

void CComplexListFillerCmd::AddResult(CNavComplexList& list, const SearchListRow& row) {
    if (row.flag) {
        ComplexRemoveHeaderSearch(list);
        list.RemoveAllEntries();
    }
    list.AddEntry(row.firstLine, row.secondLine, row.thirdLine, static_cast<int32_t>(row.iconId), row.id);
    const int32_t count = ComplexEntryCount(list);
    list.UpdateListButton(count < kFewEntries);
    uint32_t start = 0;
    uint32_t end = 0;
    MatchRange(row, start, end);
    if (count > 0) {
        auto* entry = dynamic_cast<CNavExtended3LineTextField*>(list.GetList()->GetEntry(count - 1));
        if (CNavSearchInputField* line = entry ? entry->GetTextLine(0) : nullptr) {
            line->SetHighlightStart(start);
            line->SetHighlightEnd(static_cast<int32_t>(end));
        }
    }
    if (row.flag) list.ShowResults();
    if (list.IsListOpen()) return;
    CNavSearchInputField* typed = list.GetInputLine();
    if (typed == nullptr) return;
    const uint32_t typedLength =
        static_cast<uint32_t>(typed->GetHighlightEnd()) - static_cast<uint32_t>(typed->GetHighlightStart());
    if (typedLength < static_cast<uint32_t>(list.GetHeaderMinGap())) return;
    if ((ComplexHasThirdLine(list) && count == 1) || (!ComplexHasThirdLine(list) && count == 2)) list.OpenList();
}

void CComplexListFillerCmd::ResetHeader(CNavComplexList& list) {
    ComplexRemoveHeaderSearch(list);
    list.ResetInput(false);
    CNavExtended3LineTextField* header = list.GetHeader();
    if (header == nullptr) return;
    if (list.GetInputLineIndex() == 0) {
        if (CNavSearchInputField* line = header->GetTextLine(0)) line->SetText(CGUIString(""));
    }
    header->SetValue(0);
    CGUIImage* icon = header->GetIcon();
    if (icon != nullptr && icon->GetImage() != 0) {
        icon->SetImage(0, false);
        for (int32_t i = 0; i < CNavExtended3LineTextField::kMaxLines; ++i) {
            if (CNavSearchInputField* line = header->GetTextLine(i)) line->SetRelativeX(icon->GetRelativeX());
        }
    }
    list.UpdateListButton(true);
    list.SetConfirmButtonGrayed(true);
    list.InvalidateArea();
}

void CComplexListFillerCmd::EndBatch(CNavComplexList& list) {
    // The one entry stays the header's candidate: its search must not go with the edit.
    if (ComplexEntryCount(list) == 1 && !ComplexHasThirdLine(list)) list.ResetInput(false);
    if (!list.AutoOpenList()) list.SetConfirmButtonGrayed(false);
    list.UpdateListButton(false);
}
