/*
 * Stubs the command slots around the search dialogs, so that a filler under test gets commands
 * that carry a text instead of real ones. A slot builds a Made from its arguments, which Describe
 * later turns into the string a test compares. List box requests go into listBoxes as well,
 * because their contents would otherwise end with the call. The two helpers at the end read a list
 * back as text and as a count.
 */
#include "tests/app/dialogs/fillers/SearchDialogFixture.h"

#include "app/formatters/search/SearchListFormatters.h"
#include "app/search/ISearchRequest.h"

namespace searchfill {

void SearchDialogFillerTest::SetUp() {
    ComplexListTest::SetUp();
    RegisterDialogs();
    upper::zorvatSearchStepCmd.Fill(
        [](int32_t dialog, CGUICommand* followUp, const std::array<int32_t, 5>& lists) -> CGUICommand* {
            // Ids puts a space before each number, so dialog 7 with lists 1 to 5 reads "step 7 1 2
            // 3 4 5". The follow-up stays a pointer, which Describe appends after " -> ".
            return new Made("step " + std::to_string(dialog) + Ids({lists[0], lists[1], lists[2], lists[3], lists[4]}),
                            followUp);
        });
    upper::zorvatListSelectionCmd.Fill([](const std::array<int32_t, 9>& ids) -> CGUICommand* {
        return new Made("list selection" +
                        Ids({ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]}));
    });
    upper::checkPoiSubCategoriesCmd.Fill([]() -> CGUICommand* { return new Made("check subcategories"); });
    upper::poiSubCategorySelectCmd.Fill(
        [](int32_t value) -> CGUICommand* { return new Made("select subcategory " + std::to_string(value)); });
    ControlCommandMaker::zorvatWizardListCommand.Fill(
        [](int32_t list) -> CGUICommand* { return new Made("wizard list " + std::to_string(list)); });
    upper::listBoxRequester.Fill([this](const upper::ListBoxRequest& request) -> CGUICommand* {
        SeenListBox seen;
        seen.title = request.title;
        seen.text = request.text;
        seen.immediate = Describe(request.immediate);
        seen.callback = Describe(request.callback);
        // The type has to be taken before the formatter is deleted below; afterwards the request's
        // pointer is dangling.
        seen.subCategoryFormatter = dynamic_cast<CPoiSubCategoryFormatter*>(request.formatter) != nullptr;
        seen.requestKind = request.request ? request.request->GetRequestKind() : -1;
        seen.secondValue = request.secondValue;
        seen.flag = request.flag;
        listBoxes.push_back(seen);
        delete request.formatter;
        return new Made("list box");
    });
}

std::string SearchDialogFillerTest::EntryText(const CNavComplexList& list, int32_t index) {
    auto* entry = dynamic_cast<CNavExtended3LineTextField*>(list.GetList()->GetEntry(index));
    CNavSearchInputField* line = entry ? entry->GetTextLine(0) : nullptr;
    return line && line->GetText() ? line->GetText()->GetTextString().GetUtf8() : "<none>";
}

int32_t SearchDialogFillerTest::Entries(const CNavComplexList& list) { return list.GetList()->GetNumberOfEntries(); }

}  // namespace searchfill
