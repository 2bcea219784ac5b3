#pragma once
// The info popup (304): initialising wires its arrows, close, cancel and select buttons and
// starts its header filler; taking the shown result hands it to the active list of the
// dialog below, or selects it and switches to the destination dialog; closing gives the
// focus back to that list. Dialog files name it under factory ID 42.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUICompositeObject;

class CNavHandleInfoPopupCmd final : public CGUICommand {
public:
    static constexpr int32_t kInitialise = 0;
    static constexpr int32_t kTake = 1;
    static constexpr int32_t kSelectAndSwitch = 2;
    static constexpr int32_t kClose = 3;

    CNavHandleInfoPopupCmd() : CGUICommand(0) {}
    CNavHandleInfoPopupCmd(int32_t popupDialogId, int32_t dialogObjectId, int32_t fadeObjectId, int32_t action,
                           int32_t searchMode, int32_t startIndex)
        : CGUICommand(0),
          popupDialogId_(popupDialogId),
          dialogObjectId_(dialogObjectId),
          fadeObjectId_(fadeObjectId),
          action_(action),
          searchMode_(searchMode),
          startIndex_(startIndex) {}

    // Version, popup dialog ID, dialog object ID, fade object ID, action, search mode.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetPopupDialogId() const { return popupDialogId_; }
    int32_t GetDialogObjectId() const { return dialogObjectId_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }
    int32_t GetAction() const { return action_; }
    int32_t GetSearchMode() const { return searchMode_; }
    int32_t GetStartIndex() const { return startIndex_; }

private:
    void Run();
    void Initialise(int32_t mode);
    void Take();
    void SelectAndSwitch(int32_t mode);
    void Close();
    CGUICompositeObject& Dialog() const;
    // The destroy command of the popup whose follow-up is this handler with the action.
    CGUICommand* DestroyThen(int32_t action) const;

    int32_t popupDialogId_ = 0;
    int32_t dialogObjectId_ = 0;
    int32_t fadeObjectId_ = 0;
    int32_t action_ = 0;
    int32_t searchMode_ = 0;
    int32_t startIndex_ = -1;
};
