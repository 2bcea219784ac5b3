#pragma once
// The base of the requesters: a command that shows a popup dialog and, once the popup has
// closed, runs the command of the button the user pressed. Each run builds an open command,
// a destructor command that knows the button commands, and a close command whose follow-up
// is the destructor command; the destructor command deletes the popup and then deletes a
// one-shot requester, or only releases the open and close commands of a reusable one.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUICommand.h"

class CGUICompositeObject;
class CGUIString;
class CGUIText;
class CGUIObject;
class CNavAnimatedPopup;

class CNavRequester : public CGUICommand {
public:
    // Releases the open and close commands.
    ~CNavRequester() override;
    CNavRequester(const CNavRequester&) = delete;
    CNavRequester& operator=(const CNavRequester&) = delete;

    // Loads the dialog's file as the popup, gives it the popup object ID and hangs it into
    // the dialog on top (the last child of the GUI root). Every failure logs and throws,
    // and leaves no popup behind.
    virtual void LoadPopup(int32_t dialogId);
    // Takes the open and close commands off the command handler and forgets them; the close
    // command takes the destructor command with it.
    void ReleaseCommands();

    CGUIObject* GetPopup() const { return popup_; }
    int32_t GetPopupDialogId() const { return popupDialogId_; }
    int32_t GetFadeRectangleId() const { return fadeRectangleId_; }
    int32_t GetPopupObjectId() const { return popupObjectId_; }
    bool IsReusable() const { return reusable_; }
    bool GetFadeFlag() const { return fadeFlag_; }
    CGUICommand* GetOpenCommand() const { return openCommand_; }
    CGUICommand* GetDestructorCommand() const { return destructorCommand_; }
    CGUICommand* GetCloseCommand() const { return closeCommand_; }

protected:
    CNavRequester(int32_t popupDialogId, bool reusable, bool fadeFlag, int32_t popupObjectId);

    // The popup's children are used by position: null when the popup is no composite.
    CGUICompositeObject* PopupComposite() const;
    // Null when the popup is no animated popup (the open and close commands then find none).
    CNavAnimatedPopup* AnimatedPopup() const;
    // The popup's child at the index; null when there is none.
    CGUIObject* PopupChild(int32_t index) const;
    // Deletes a popup that will never be opened (it detaches itself from its dialog).
    void DeletePopup();
    // The requesters' texts: a literal one and a localised one.
    static std::unique_ptr<CGUIText> LiteralText(const CGUIString& text);
    static std::unique_ptr<CGUIText> IdText(int32_t textId);
    // The text into a text field: by its ID when it has one, else its literal string; no
    // text, or a child that is no text field: nothing.
    static void ShowText(CGUIObject* child, const CGUIText* text);
    // A one-shot requester whose popup did not open is done: it leaves the command handler,
    // which deletes it after this run (only while the handler runs it).
    void EndUnshown();
    // The open and close commands are released by this base; the destructor command goes
    // with the close command, which owns it as its follow-up.
    void SetCommands(CGUICommand* open, CGUICommand* destructor, CGUICommand* close);

    int32_t popupDialogId_;
    int32_t fadeRectangleId_ = 0;
    bool reusable_;
    // Kept as given; no fade rectangle follows from it (the guard it would need is object 0).
    bool fadeFlag_;
    int32_t popupObjectId_;

private:
    CGUIObject* popup_ = nullptr;
    CGUICommand* openCommand_ = nullptr;
    CGUICommand* destructorCommand_ = nullptr;
    CGUICommand* closeCommand_ = nullptr;
};
