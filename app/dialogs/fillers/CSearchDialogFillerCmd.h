#pragma once
// Brings a search input dialog in line with the search state: for each of its up to five
// input lists the grayed state, the minimum input length and, where the record says so,
// one entry with the record's text; the navigation button's colours and state; the focus.
// It stays with the command handler for good: the dialog's lists and buttons queue it
// again after each change, and the dialog takes it back when it goes.
#include <array>
#include <cstdint>
#include <memory>

#include "app/controls/ControlCommandMaker.h"
#include "app/shell/CBaseFillerCmd.h"

class CGUIButton;
class CGUICompositeObject;
class CNavComplexList;
struct SearchDialogData;
struct SearchDialogLine;

class CSearchDialogFillerCmd : public CBaseFillerCmd {
public:
    // Lines of the record and lists of the dialog: 0 to 3 are lists 1 to 4, 4 the country list.
    static constexpr int kListCount = 5;
    static constexpr int kCountryList = 4;
    // The keyboard that focus value 8 switches to its first layout, and the dialog in which
    // that focus goes to list 1 instead of the navigation button.
    static constexpr int32_t kKeyboardObject = 341;
    static constexpr int32_t kListFocusDialog = 134;

    // The formatter fills the record; ids as ControlCommandMaker's SearchDialogFillerIds.
    CSearchDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter, const SearchDialogFillerIds& ids);

    void Do() override;
    // Shows the dialog's current step; nothing here, the device fillers show one list a time.
    virtual void ShowStep(const int32_t& dialogId, bool forced);

    const SearchDialogFillerIds& GetIds() const { return ids_; }
    int32_t GetInfoButtonId() const { return ids_[0]; }
    int32_t GetCountryListId() const { return ids_[2]; }
    // Line 0 to 3: lists 1 to 4; line 4: the country list. 0 = none.
    int32_t GetListId(int line) const;
    int32_t GetNavigationButtonId() const { return ids_[7]; }

protected:
    // The target found in the GUI root (earlier finds forgotten) and the record, read once.
    // False, with nothing changed, when the target or the formatter is missing or the
    // formatter has no data.
    bool Begin(SearchDialogData& data);
    CGUICompositeObject* GetDialog() const { return dialog_; }
    // The dialog's list of the line; a list ID of 0 finds none, a missing list fails with
    // "<prefix>Complex list #n cannot be found.\n" (country: "Country Complex list").
    CNavComplexList* FindList(int line, const char* prefix);
    CNavComplexList* GetList(int line) const { return lists_[line]; }
    // Grayed state, with the input length when asked, and the entry when the line does not
    // keep the list's own.
    static void FillList(CNavComplexList& list, const SearchDialogLine& line, bool withInputLength);

private:
    void Fill();
    void ForgetObjects();
    void ColourNavigationButton(int32_t state);
    void Focus(int32_t focus);

    SearchDialogFillerIds ids_;
    CGUICompositeObject* dialog_ = nullptr;
    std::array<CNavComplexList*, kListCount> lists_{};
    CGUIButton* navigationButton_ = nullptr;
};
