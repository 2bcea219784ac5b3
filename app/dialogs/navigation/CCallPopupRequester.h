#pragma once
// The phone's call popups: two texts and one or two buttons. Type 1 has two buttons; type 2
// one button and an animated image (object 995) that runs while the popup is up. Children
// by position: 1 text A, 2 button 1, 3 button 2, 4 text B. Read from a dialog file (device
// factory 79) it is reusable; built in code it goes after its popup has closed.
#include <cstdint>
#include <memory>

#include "app/dialogs/navigation/CNavRequester.h"

class CGUIString;
class CGUIText;

class CCallPopupRequester : public CNavRequester {
public:
    static constexpr int32_t kTwoButtons = 1;
    static constexpr int32_t kOneButtonAnimated = 2;
    static constexpr int32_t kAnimatorObjectId = 995;

    // For the factory: reusable, type 0, popup dialog -1; the stream sets the rest.
    CCallPopupRequester();
    // One-shot, no popup object ID. The requester owns the button commands (null: none).
    CCallPopupRequester(int32_t type, int32_t popupDialogId, const CGUIString& textA, const CGUIString& textB,
                        int32_t button1TextId, CGUICommand* button1Command, int32_t button2TextId,
                        CGUICommand* button2Command, bool fadeFlag);
    CCallPopupRequester(int32_t type, int32_t popupDialogId, const CGUIString& textA, const CGUIString& textB,
                        int32_t button1TextId, CGUICommand* button1Command, bool fadeFlag);
    // Frees the texts and takes the button commands off the command handler, whatever the type.
    ~CCallPopupRequester() override;

    // Version, type, popup dialog, text A, text B, fade flag, button 1 text and command,
    // button 2 text and command.
    void ReadFromStream() override;
    void Do() override;
    // The base's loading, then texts A and B into children 1 and 4 (a missing one is skipped).
    void LoadPopup(int32_t dialogId) override;
    // The open command (modal), the destructor command of the type's buttons and the close
    // command that ends in it.
    virtual void BuildCommands();

    int32_t GetType() const { return type_; }
    const CGUIText* GetTextA() const { return textA_.get(); }
    const CGUIText* GetTextB() const { return textB_.get(); }
    const CGUIText* GetButton1Text() const { return button1Text_.get(); }
    const CGUIText* GetButton2Text() const { return button2Text_.get(); }
    CGUICommand* GetButton1Command() const { return button1Command_; }
    CGUICommand* GetButton2Command() const { return button2Command_; }

protected:
    // A creator's popup object ID and fade flag.
    void SetPopupObjectId(int32_t objectId) { popupObjectId_ = objectId; }
    // Loads, builds, binds and queues the popup; false when it was not opened (the failure
    // is logged). The input block is released in every case.
    bool ShowPopup();

private:
    // The buttons' reporting commands (and the animation of type 2); false when a child is
    // missing, which leaves the popup unopened.
    bool BindButtons();
    void BindButton(CGUIObject* button, CGUICommand* answer);
    void ReleaseButtonCommands();

    int32_t type_;
    std::unique_ptr<CGUIText> textA_;
    std::unique_ptr<CGUIText> textB_;
    std::unique_ptr<CGUIText> button1Text_;
    std::unique_ptr<CGUIText> button2Text_;
    CGUICommand* button1Command_ = nullptr;
    CGUICommand* button2Command_ = nullptr;
};
