#pragma once
// The search-input control of the destination dialogs: a header in which the user types
// (child 0, a three-line row) over a drop-down list of results (child 1). The header always
// shows the candidate, the entry just above the list's first visible one.
//
// Split by concern: structure, stream, entries and drawing in CNavComplexList.cpp; edits,
// keys, search, candidate, clicks and the dialog's buttons in CNavComplexListInput.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CGUICommand;
class CGUIEvent;
class CGUIString;
class CNavExtended3LineTextField;
class CNavScrollableList;
class CNavSearchInputField;
class CSearchInputCommand;

class CNavComplexList : public CGUICompositeObject {
public:
    // Lists and dialog objects the control treats apart; their meaning lies in the dialogs.
    static constexpr int32_t kCompanionObject = 120;
    static constexpr int32_t kQuietList = 140;  // posts no stop and no resume
    static constexpr int32_t kInfoPopup = 304;
    static constexpr int32_t kAlternativeConfirm = 504;
    static constexpr int32_t kMoreEntryId = -1;

    CNavComplexList();
    // Posts the stop and the removal of the shown search, removes its own commands.
    ~CNavComplexList() override;

    // The 59 attributes, the images, the follow-up command, then the composite; child 0
    // must be the header and child 1 the list.
    void ReadFromStream() override;

    CNavExtended3LineTextField* GetHeader() const { return header_; }
    CNavScrollableList* GetList() const { return list_; }
    // The header line that takes the typed text; null before reading.
    CNavSearchInputField* GetInputLine() const;
    int32_t GetInputLineIndex() const { return inputLine_; }
    bool IsListOpen() const { return listOpen_; }
    bool IsEditing() const { return editing_; }
    CGUIString GetInputText() const;
    int32_t GetOpenHeight() const { return openHeight_; }
    void SetOpenHeight(const int32_t& height);
    void SetInputStep(const int32_t& step) { inputStep_ = step; }
    int32_t GetInputStep() const { return inputStep_; }
    // Both remove the command they replace from the command handler.
    void SetCommitCommand(CGUICommand* command);
    void SetSearchCommand(CSearchInputCommand* command);
    void SetKeyboard(CGUIObject* keyboard, const int32_t& layout);
    CGUICommand* GetCommitCommand() const { return commitCommand_; }
    CSearchInputCommand* GetSearchCommand() const { return searchCommand_; }
    CGUIObject* GetKeyboard() const { return keyboard_; }
    int32_t GetKeyboardLayout() const { return keyboardLayout_; }
    void SetPromptTextID(const int32_t& textId);
    void AddEntry(const CGUIString& text1, const CGUIString& text2, const CGUIString& text3, const int32_t& icon,
                  const int32_t& id);
    void RemoveAllEntries();
    // Only during an edit.
    void SetInputLine(const int32_t& index);
    void SetHeaderLayout();
    void UpdateColours();
    void SetHeaderButtonVisible(bool show);
    bool HasMoreEntry() const { return moreEntry_; }
    int32_t GetHeaderLineCount() const { return lineCount_; }
    int32_t GetRepeatInterval() const { return repeatInterval_; }
    const std::array<int32_t, 6>& GetImages() const { return images_.Ids(); }

    bool HandleDraw(const CGUIRect& area) override;
    bool DoDraw() override;
    void SetGrayedOut(bool value) override;
    using CGUICompositeObject::SetGrayedOut;

    // Edits, keys and clicks.
    void FocusGained() override;
    bool ReleaseFocus() override;
    // Ends the edit; without stopSearch the search and its results stay for the header's
    // candidate (the list filler ends a batch of one entry this way).
    void ResetInput(bool stopSearch = true);
    void Commit();
    bool DoUserEvent(CGUIEvent* event) override;
    // Throws when skipping the more-entry leaves no candidate.
    void UpdateHeader();
    bool DoClick(const int32_t& x, const int32_t& y) override;
    bool DoLongClick(const int32_t& x, const int32_t& y) override;
    bool DoDoubleClick(const int32_t& x, const int32_t& y) override;
    bool DoButtonDown(const int32_t& x, const int32_t& y) override;
    bool DoButtonUp(const int32_t& x, const int32_t& y) override;
    void DoAnimate(int32_t step) override;
    void OpenList();
    void CloseList(bool stopSearch);
    // -1 restores the streamed value.
    void SetMinInputLength(const int32_t& length);
    int32_t GetMinInputLength() const { return minInputLength_; }
    // The typed length from which the list's own fillers may open it: the dialog file's
    // minimum input length, whatever a dialog set since.
    int32_t GetHeaderMinGap() const { return streamedMinInputLength_; }
    void ShowResults();
    bool AutoOpenList();
    void UpdateListButton(bool inactive);
    void SetListButtonGrayed(bool gray);
    void SetConfirmButtonGrayed(bool gray);

private:
    // Header images by state, in stream order.
    enum HeaderImage : size_t { kInactiveEmpty = 0, kInactiveTyped, kFocusedLine1, kFocusedLine0, kPressed, kBackground };

    void ReadAttributes();
    void CheckChildren();
    CNavSearchInputField* Line(int32_t index) const;
    bool InputTextEmpty() const;
    bool HeaderPressed() const;
    bool HeaderFocused() const;
    void ShowPrompt();
    void ShowInputCursor(bool show);
    void LineColours(int32_t index, uint32_t first, uint32_t second);
    void ApplyLineWidths(int32_t width);
    void Post(CGUICommand* command) const;
    void PostStop() const;
    void PostResume() const;
    // Looked up through the GUI root.
    static CGUIObject* FindObject(int32_t id);
    void UngrayAlternativeConfirm();
    void RunSearch(bool post);
    void HandleCharacter(CGUIEvent* event, int32_t character);
    bool ScrollDownKey();
    bool ScrollUpKey();
    bool PressedIsListButton(bool up) const;
    void DrawListBackground();

    CNavExtended3LineTextField* header_ = nullptr;
    CNavScrollableList* list_ = nullptr;
    bool moreEntry_ = false;
    CGUIObject* companion_ = nullptr;
    int32_t minInputLength_ = 1;
    int32_t streamedMinInputLength_ = 1;
    int32_t inputStep_ = 0;
    int32_t inputLine_ = 0;
    int32_t typedLength_ = 0;
    CGUICommand* commitCommand_ = nullptr;

    // Header layout: fonts, heights, alignments and positions (attributes 4-8, 14-25).
    int32_t font0OnLine1Two_ = 3, font0OnLine1Three_ = 3;
    int32_t height1OnLine0Two_ = 0, height12OnLine0Three_ = 0, y2OnLine0_ = 0;
    int32_t font0OnLine0_ = 3, height0OnLine0_ = 0, align0OnLine0_ = 2;
    int32_t height0OnLine1_ = 0, align0OnLine1_ = 2;
    int32_t font1OnLine1_ = 3, height1OnLine1_ = 0, align1OnLine1_ = 2, y1OnLine1_ = 0;
    int32_t font12OnLine0_ = 3, align12OnLine0_ = 2, y1OnLine0_ = 0;
    std::array<uint32_t, 5> colours_{};  // A to E
    int32_t openHeight_ = 0;
    int32_t entryHeight_ = 0;
    bool editing_ = false;
    // Entry layout (attributes 34-43).
    int32_t entryFont0_ = 3, entryHeight0_ = 0, entryAlign0_ = 2;
    int32_t entryFont1_ = 3, entryHeight1_ = 0, entryAlign1_ = 2, entryY1_ = 0;
    uint32_t entryColour_ = 0, secondEntryColour_ = 0;
    int32_t repeatInterval_ = 0;
    int32_t lineCount_ = 2;
    CGUICommand* followUp_ = nullptr;
    bool listOpen_ = false;
    int32_t openingTime_ = 0;
    CGUIObject* keyboard_ = nullptr;
    int32_t keyboardLayout_ = 1;
    CSearchInputCommand* searchCommand_ = nullptr;
    int32_t tickerTime_ = 0;
    int32_t promptTextId_ = 0;
    std::u16string typed_;
    int32_t lineWidthWithButton_ = 0, lineWidthWithoutButton_ = 0, iconWidth_ = 0, entryLineWidth_ = 0;
    int32_t headerLineX_ = 0, entryLineX_ = 0, entryX_ = 0;
    int32_t listButtonId_ = 0;
    CGUIObject* listButton_ = nullptr;
    std::string listCaption_ = "0";
    int32_t confirmButtonId_ = 0;
    CGUIObject* confirmButton_ = nullptr;
    bool emptySearch_ = false;
    bool autoOpen_ = false;
    bool autoOpenPending_ = false, autoOpenUsed_ = false;
    HeldImages<6> images_;
};
