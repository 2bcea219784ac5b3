#pragma once
// The framework's push button: an optional single-line label and an optional command that
// a click queues on the command handler. Drawn as a capsule in the state's colour.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIObject.h"

class CGUICommand;
class CGUIString;
class CGUIText;

class CGUIButton : public CGUIObject {
public:
    // No label, no command: for buttons read from a stream.
    CGUIButton();
    // Text ID 0 gives no label; an ID below -1 logs and throws. The command (may be none)
    // becomes the button's once the button is built.
    CGUIButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& textId,
               CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command);
    // An empty label string gives no label.
    CGUIButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
               const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command);
    // Gives the command back to the command handler.
    ~CGUIButton() override;

    // A different previous command goes back to the command handler.
    void SetCommand(CGUICommand* command);
    CGUICommand* GetCommand() const { return command_; }
    // Queues the command; without one the click is not handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;

    CGUIText* GetLabel() const { return label_.get(); }
    // Below -1 logs and throws. Both invalidate the button.
    void SetLabel(const int32_t& textId);
    void SetLabelText(const CGUIString& text);

    // Version, command element, text element, then the object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

protected:
    void DrawLabel();
    // For derived buttons that copy or replace the label object as a whole.
    std::unique_ptr<CGUIText>& OwnedLabel() { return label_; }

private:
    std::unique_ptr<CGUIText> label_;
    CGUICommand* command_ = nullptr;
};
