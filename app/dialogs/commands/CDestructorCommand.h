#pragma once
// Runs once a requester's popup has closed: queues the command of the button the user
// chose, deletes the popup, and then deletes the requester, or only releases its open and
// close commands when the requester is kept (one read from a dialog file runs again).
#include "gui/framework/CGUICommand.h"

class CGUIObject;
class CNavRequester;

class CDestructorCommand : public CGUICommand {
public:
    // The three button commands (any may be null); the popup is deleted by Do.
    CDestructorCommand(CGUICommand* left, CGUICommand* right, CGUICommand* middle, CGUIObject* popup,
                       CNavRequester* requester, bool keepRequester);

    void Do() override;
    // The command of the pressed button; a later press overwrites an earlier one.
    void SetChosen(CGUICommand* command) { chosen_ = command; }

    CGUICommand* GetChosen() const { return chosen_; }
    CGUICommand* GetLeft() const { return left_; }
    CGUICommand* GetRight() const { return right_; }
    CGUICommand* GetMiddle() const { return middle_; }
    CGUIObject* GetPopup() const { return popup_; }
    CNavRequester* GetRequester() const { return requester_; }
    bool KeepsRequester() const { return keepRequester_; }

protected:
    // The button command the chosen one is, in the order left, right, middle; a chosen
    // command that is none of them logs the message and throws.
    CGUICommand* MatchChosen(const char* unknownMessage) const;

private:
    CGUICommand* chosen_ = nullptr;
    CGUICommand* left_;
    CGUICommand* right_;
    CGUICommand* middle_;
    CGUIObject* popup_;
    CNavRequester* requester_;
    bool keepRequester_;
};
