#pragma once
// A modal message box: the frame popup (dialog 133, or 85 when asked for) with an icon, a
// message and a group of one to three buttons (layout dialogs 135, 136, 137), each button
// with an optional command that runs once the box has closed. Built in code it goes after
// its run; read from a dialog file (factory 51) it stays with its button and shows again.
// Children of the frame by position: 0 the icon, 1 the message field, 2 the placeholder of
// the button group; the group's buttons: 0 left, 1 right, 2 middle.
#include <cstdint>
#include <memory>

#include "app/dialogs/navigation/CNavRequester.h"

class CGUIString;
class CGUIText;

class CMessageBoxRequester : public CNavRequester {
public:
    static constexpr int32_t kFrameDialogId = 133;
    static constexpr int32_t kSecondFrameDialogId = 85;
    static constexpr int32_t kOneButtonLayout = 135;
    static constexpr int32_t kTwoButtonLayout = 136;
    static constexpr int32_t kThreeButtonLayout = 137;

    // For the factory: kept, layout -1, frame 133, no texts or commands; the stream sets them.
    CMessageBoxRequester();
    // One button.
    CMessageBoxRequester(const CGUIString& message, const CGUIString& label, CGUICommand* command, bool animated);
    // Frame 85 is kept, any other becomes 133.
    CMessageBoxRequester(int32_t frameDialogId, const CGUIString& message, const CGUIString& label,
                         CGUICommand* command, bool animated);
    CMessageBoxRequester(int32_t messageId, int32_t labelId, CGUICommand* command, bool animated);
    // Two buttons.
    CMessageBoxRequester(const CGUIString& message, const CGUIString& leftLabel, CGUICommand* leftCommand,
                         const CGUIString& rightLabel, CGUICommand* rightCommand, bool animated);
    CMessageBoxRequester(int32_t messageId, int32_t leftLabelId, CGUICommand* leftCommand, int32_t rightLabelId,
                         CGUICommand* rightCommand, bool animated);
    // Three buttons.
    CMessageBoxRequester(const CGUIString& message, const CGUIString& leftLabel, CGUICommand* leftCommand,
                         const CGUIString& rightLabel, CGUICommand* rightCommand, const CGUIString& middleLabel,
                         CGUICommand* middleCommand, bool animated);
    CMessageBoxRequester(int32_t messageId, int32_t leftLabelId, CGUICommand* leftCommand, int32_t rightLabelId,
                         CGUICommand* rightCommand, int32_t middleLabelId, CGUICommand* middleCommand, bool animated);
    // Two buttons with a second text (never shown; a non-empty one keeps the frame's message
    // geometry), not animated.
    CMessageBoxRequester(const CGUIString& secondText, const CGUIString& message, const CGUIString& leftLabel,
                         CGUICommand* leftCommand, const CGUIString& rightLabel, CGUICommand* rightCommand);
    CMessageBoxRequester(const CGUIString& secondText, int32_t messageId, int32_t leftLabelId,
                         CGUICommand* leftCommand, int32_t rightLabelId, CGUICommand* rightCommand);
    // Frees the texts and takes the button commands off the command handler.
    ~CMessageBoxRequester() override;

    // Version, layout, message, keep-icon value, animated, then label and command of the
    // left, right and middle button.
    void ReadFromStream() override;
    void Do() override;
    // The base's loading, then the icon and the message.
    void LoadPopup(int32_t frameDialogId) override;
    // Loads the button group into the placeholder and wires its buttons.
    virtual void SetButtons();
    // The open, destructor and close commands of this run.
    virtual void CreateCommands();

    int32_t GetFrameDialogId() const { return frameDialogId_; }
    int32_t GetLayoutDialogId() const { return layoutDialogId_; }
    int32_t GetKeepIcon() const { return keepIcon_; }
    const CGUIText* GetMessage() const { return message_.get(); }
    CGUICommand* GetLeftCommand() const { return left_.command; }
    CGUICommand* GetRightCommand() const { return right_.command; }
    CGUICommand* GetMiddleCommand() const { return middle_.command; }

private:
    struct Button {
        std::unique_ptr<CGUIText> label;
        CGUICommand* command = nullptr;
    };

    CMessageBoxRequester(int32_t frameDialogId, int32_t layoutDialogId, std::unique_ptr<CGUIText> message,
                         std::unique_ptr<CGUIText> secondText, Button left, Button right, Button middle,
                         bool animated);
    static Button Labelled(const CGUIString& label, CGUICommand* command);
    static Button Labelled(int32_t labelId, CGUICommand* command);
    // The group's button at the index, labelled and given its reporting command.
    void WireButton(CGUICompositeObject& group, int32_t index, const Button& button, const char* which);
    void ReleaseButtonCommands();

    int32_t frameDialogId_;
    int32_t layoutDialogId_;
    int32_t keepIcon_ = 0;
    std::unique_ptr<CGUIText> message_;
    // Null for a requester read from a dialog file.
    std::unique_ptr<CGUIText> secondText_;
    Button left_;
    Button right_;
    Button middle_;
};
