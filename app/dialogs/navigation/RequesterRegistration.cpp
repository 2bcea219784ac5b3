/*
 * Connects the shell's requester slots to the classes that implement them, and clears the same
 * slots again. The list box creator turns a request structure into one of two constructor calls,
 * depending on how the title is given.
 */
#include "app/dialogs/navigation/RequesterRegistration.h"

#include <memory>

#include "app/dialogs/navigation/CCallPopupRequester.h"
#include "app/dialogs/navigation/CListBoxRequester.h"
#include "app/search/ISearchRequest.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"

namespace {

CGUICommand* MakeListBox(const upper::ListBoxRequest& request) {
    // Takes ownership of the raw pointer although the request is const, so a request with a
    // formatter can be used for one list box only.
    std::unique_ptr<CFormatter> formatter(request.formatter);
    const CGUIString text = WStringToGUIString(request.text);
    const bool fadeFlag = request.secondValue != 0;
    // A title text wins over the ID; titleTextId counts only when the text is empty.
    if (!request.title.empty()) {
        return new CListBoxRequester(WStringToGUIString(request.title), text, request.immediate, request.callback,
                                     std::move(formatter), request.request, fadeFlag, request.flag);
    }
    return new CListBoxRequester(request.titleTextId, text, request.immediate, request.callback,
                                 std::move(formatter), request.request, fadeFlag, request.flag);
}

}  // namespace

void RegisterRequesters() {
    upper::callPopupRequester.Fill([]() -> CGUICommand* { return new CCallPopupRequester(); });
    upper::listBoxRequester.Fill(&MakeListBox);
}

void UnregisterRequesters() {
    upper::callPopupRequester.Clear();
    upper::listBoxRequester.Clear();
}
