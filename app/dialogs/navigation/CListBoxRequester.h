#pragma once
// A popup with a list of choices (popup dialog 139: child 0 the title, child 1 the confirm
// button, the list and its entry templates after them). The entries come from a formatter
// through the list-box filler, fed by the given search or else by the current one, once the
// popup is fully open; the chosen entry's selection command runs after the popup has closed.
// One-shot: it goes with its popup.
#include <cstdint>
#include <memory>

#include "app/dialogs/navigation/CNavRequester.h"
#include "app/search/Forward.h"

class CFormatter;
class CGUIString;
class CGUIText;
class PopupBoundFiller;

class CListBoxRequester : public CNavRequester {
public:
    static constexpr int32_t kPopupDialogId = 139;
    static constexpr int32_t kListTitleTextId = 1000;

    // The requester owns the immediate command until it runs, the selection command and the
    // formatter (null commands: none); the search is shared.
    CListBoxRequester(const CGUIString& title, const CGUIString& secondText, CGUICommand* immediateCommand,
                      CGUICommand* selectionCommand, std::unique_ptr<CFormatter> formatter, SearchRequestPtr search,
                      bool fadeFlag, bool listFlag);
    CListBoxRequester(int32_t titleTextId, const CGUIString& secondText, CGUICommand* immediateCommand,
                      CGUICommand* selectionCommand, std::unique_ptr<CFormatter> formatter, SearchRequestPtr search,
                      bool fadeFlag, bool listFlag);
    // Detaches the filler from the popup, the search and the update registry, and takes the
    // immediate and selection commands off the command handler; the popup itself is the
    // destructor command's.
    ~CListBoxRequester() override;

    void Do() override;
    // The base's loading, the title, and the selection prototype bound to the confirm button.
    void LoadPopup(int32_t dialogId) override;
    // The destructor and close commands, the immediate command's run, the filler with its
    // registration, and the open command that queues the registration.
    virtual void BuildCommands();

    const CGUIText* GetTitle() const { return title_.get(); }
    const CGUIText* GetSecondText() const { return secondText_.get(); }
    CGUICommand* GetSelectionCommand() const { return selectionCommand_; }
    CGUICommand* GetSelectionReportingCommand() const { return selectionReporting_; }
    PopupBoundFiller* GetFiller() const { return filler_; }
    bool GetListFlag() const { return listFlag_; }

private:
    CListBoxRequester(std::unique_ptr<CGUIText> title, const CGUIString& secondText, CGUICommand* immediateCommand,
                      CGUICommand* selectionCommand, std::unique_ptr<CFormatter> formatter, SearchRequestPtr search,
                      bool fadeFlag, bool listFlag);
    void ReleaseFiller();

    std::unique_ptr<CGUIText> title_;
    std::unique_ptr<CGUIText> secondText_;
    CGUICommand* immediateCommand_;
    CGUICommand* selectionCommand_;
    std::unique_ptr<CFormatter> formatter_;
    SearchRequestPtr search_;
    bool listFlag_;
    // Owned by the confirm button.
    CGUICommand* selectionReporting_ = nullptr;
    // Owned by the command handler (and the update registry once registered).
    PopupBoundFiller* filler_ = nullptr;
    CGUICommand* registration_ = nullptr;
};
