#pragma once
// A settings entry's popup: opened as the animated popup command does, always non-modal,
// with the command's own texts in the new fields 1028 (upper) and 1029 (lower); the hidden
// object goes and the entry object shows while it opens. Once the popup is fully open the
// entry object is usable again, and by the action either button 1005 stores the entry's
// setting when pressed (1005) or the end command runs at once (856, 858). An entry row
// scrolled out of its list's shown rows opens nothing.
#include <cstdint>

#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "foundation/strings/CGUIString.h"

class CGUIObject;
class CGUIText;
class CGUITextField;

class CZorvatOpenAnimateSettingPopupCommand : public CNavOpenAnimatePopupCommand {
public:
    static constexpr int32_t kUpperField = 1028;
    static constexpr int32_t kLowerField = 1029;
    static constexpr int32_t kUpperFontField = 1030;
    static constexpr int32_t kLowerFontField = 1031;
    static constexpr int32_t kStoreButton = 1005;
    // The actions besides kStoreButton that run the end command once the popup is open.
    static constexpr int32_t kEndAction = 856;
    static constexpr int32_t kSecondEndAction = 858;

    // For the factory: everything 0 or empty; the stream sets it.
    CZorvatOpenAnimateSettingPopupCommand();
    // Literal texts ("0": none), both text IDs 0. The end command (may be null) is not owned.
    CZorvatOpenAnimateSettingPopupCommand(int32_t hiddenId, int32_t entryId, const CGUIString& upperText,
                                          const CGUIString& lowerText, int32_t popupId, int32_t fadeRectangleId,
                                          int32_t actionId, CGUICommand* endCommand);
    // Localised texts, both literal texts "0".
    CZorvatOpenAnimateSettingPopupCommand(int32_t hiddenId, int32_t entryId, int32_t upperTextId, int32_t lowerTextId,
                                          int32_t popupId, int32_t fadeRectangleId, int32_t actionId,
                                          CGUICommand* endCommand);

    // Version, entry, hidden and action IDs, lower text and its ID, upper text and its ID,
    // the end command, then the base's whole stream.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetHiddenId() const { return hiddenId_; }
    int32_t GetEntryId() const { return entryId_; }
    int32_t GetActionId() const { return actionId_; }
    CGUICommand* GetEndCommand() const { return endCommand_; }
    const CGUIString& GetUpperText() const { return upperText_; }
    const CGUIString& GetLowerText() const { return lowerText_; }
    int32_t GetUpperTextId() const { return upperTextId_; }
    int32_t GetLowerTextId() const { return lowerTextId_; }

private:
    // False: the run ends here (logged where it is a failure).
    bool Run();
    bool HasLowerText() const;
    void MakeFields(CGUIObject& popup, const CGUIText& upperFont, const CGUIText& lowerFont);
    // Hides the hidden object and shows the entry object; false when one is missing.
    bool StartSequence();
    void FinishSequence();
    // Logs, ends the sequence and gives the input back once this sequence blocked it.
    void Abort(const char* message);

    int32_t hiddenId_ = 0;
    int32_t entryId_ = 0;
    int32_t actionId_ = 0;
    // The start of this sequence showed the entry object (it is enabled once open).
    bool entryShown_ = false;
    bool started_ = false;
    // Set from the first run of the base sequence until it ends: the input is blocked.
    bool opening_ = false;
    CGUICommand* endCommand_ = nullptr;
    CGUIString lowerText_;
    int32_t lowerTextId_ = 0;
    CGUIString upperText_;
    int32_t upperTextId_ = 0;
};
