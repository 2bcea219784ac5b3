/*
 * Counts the checked rows, words the question for that count and queues a message box carrying a
 * prepared erase command. Nothing is deleted here. The erase command gets the list's id and not
 * the rows, so it reads the check marks again when it runs.
 */
#include "app/dialogs/commands/CZorvatEraseRoutesConfirmationCmd.h"

#include <vector>

#include "app/controls/base/ControlStream.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CZorvatEraseRoutesCommand.h"
#include "app/dialogs/commands/CheckedListRows.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/input/NotFoundText.h"
#include "app/shell/LocalisedText.h"
#include "foundation/strings/CGUIString.h"

namespace mc = mapcommands;

namespace {

// What the question's erase button runs.
constexpr int32_t kQuestionEraseSecond = 2;
constexpr int32_t kQuestionEraseThird = 985;
constexpr int32_t kQuestionEraseFifth = 982;

}  // namespace

// Counts 0 and 1 both take the single-route text without a number; 3 takes the plural text with
// "3" in its placeholder.
std::wstring EraseRoutesQuestion(int32_t checked) {
    // The language file's texts are never a format: the count only fills a placeholder.
    std::wstring question =
        checked < 2 ? SubstitutePlaceholders(LocalisedText(CZorvatEraseRoutesConfirmationCmd::kOneRouteText), {})
                    : SubstitutePlaceholders(LocalisedText(CZorvatEraseRoutesConfirmationCmd::kRoutesText),
                                             {std::to_wstring(checked)});
    // The limit applies after substitution, so the inserted number counts towards the 256
    // characters.
    if (question.size() > CZorvatEraseRoutesConfirmationCmd::kMessageLimit) {
        question.resize(CZorvatEraseRoutesConfirmationCmd::kMessageLimit);
    }
    return question;
}

void CZorvatEraseRoutesConfirmationCmd::ReadFromStream() {
    ReadControlVersion("CZorvatEraseRoutesConfirmationCmd::ReadFromStream");
}

void CZorvatEraseRoutesConfirmationCmd::Do() {
    auto* list = dynamic_cast<CNavScrollableList*>(mc::Find(kRouteList));
    if (list == nullptr) return;
    const int32_t checked = CountChecked(ReadCheckedListRows(*list));
    // The erase command's Do looks only at the action and the list id; the other three values are
    // just carried along.
    auto* erase = new CZorvatEraseRoutesCommand(CZorvatEraseRoutesCommand::kEraseChecked, kQuestionEraseSecond, kQuestionEraseThird,
                                                kRouteList, kQuestionEraseFifth);
    mc::Queue(new CMessageBoxRequester(WStringToGUIString(EraseRoutesQuestion(checked)), LocalisedGuiText(kCancelText),
                                       nullptr, LocalisedGuiText(kEraseText), erase, true));
}
