#pragma once
// Shows one setting of a settings page: the button's label names it, the control shows its
// value as a list value (mode 0), inline entries side by side (1), a row of level images
// (2), or nothing yet (3, automatic: the first entry makes it inline, an entry that no
// longer fits in the row makes it a list). Linked to its page row, it writes every change
// of the selection into the row and has the page apply it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controls/base/ControlImages.h"
#include "foundation/settings/Forward.h"
#include "gui/framework/CGUIImageButton.h"

class CGUIString;
class CGUIText;

struct SettingsControlEntry {
    std::unique_ptr<CGUIText> text;  // single line, owned by the control
    bool selected = false;
    int32_t icon = 0;  // shown beside the entry in the popup; not held by the control
};

class CNavSettingsControl : public CGUIImageButton {
public:
    enum Mode { kList = 0, kInline = 1, kLevel = 2, kAutomatic = 3 };
    // Index of a state in the three-image sets.
    enum State { kStandard = 0, kPressed = 1, kGrayedOut = 2 };
    // The most entries or levels a dialog stream may give.
    static constexpr int32_t kMaxStreamEntries = 256;
    // Summary of a multi-select value: "<374> <selected> <132> <entries>".
    static constexpr int32_t kSummarySelectedTextId = 374;
    static constexpr int32_t kSummaryOfTextId = 132;

    // For the factory: mode and everything else from the stream.
    CNavSettingsControl();
    // Geometry 16.16; automatic mode.
    CNavSettingsControl(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        const int32_t& valueWidth, const int32_t& labelTextId, CGUICompositeObject* parent,
                        const int32_t& objectId, CGUICommand* command);
    CNavSettingsControl(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        const int32_t& valueWidth, const CGUIString& label, CGUICompositeObject* parent,
                        const int32_t& objectId, CGUICommand* command);
    // Stamps a row from a template: its place, parent, ID, label and look, but no command,
    // no entries, automatic mode, not linked to a row.
    explicit CNavSettingsControl(const CNavSettingsControl& templateControl);
    CNavSettingsControl& operator=(const CNavSettingsControl&) = delete;
    ~CNavSettingsControl() override;

    // Version, the image button, then the control's own attributes; mode 2 ends after the
    // number of levels. Entries come as text IDs, the first one selected.
    void ReadFromStream() override;
    bool DoDraw() override;

    void AddEntry(const CGUIString& text, bool selected, int32_t icon);
    // Refuses a text ID outside the language table.
    void AddEntryByTextID(int32_t textId, bool selected);
    void ClearEntries();
    // The popup command reads and writes the selected flags through it.
    std::vector<SettingsControlEntry>& GetEntries() { return entries_; }
    const std::vector<int32_t>& GetEntryTextIDs() const { return entryTextIds_; }

    // Fails (logged, thrown, nothing changed) for an index not below the number of entries.
    void SetCurrentEntry(uint32_t index);
    void SetMultiSelect(bool multiSelect);
    void UpdateSelection();
    void SetLevelMode(uint32_t levels, int32_t onImage, int32_t offImage);

    // The rows of the current settings page, shared by every settings control.
    static void SetSettingsEntries(const SettingsRowList& rows);
    static const SettingsRowList& GetSettingsEntries();
    void SetSettingsEntryIndex(uint32_t index) { settingsEntryIndex_ = index; }
    void SetAutoStore(bool autoStore) { autoStore_ = autoStore; }
    void SetParentDialog(int32_t objectId) { parentDialog_ = objectId; }
    // With auto store on: writes the selection into the row and queues the page's apply.
    void StoreSelection();

    // None of the setters redraws.
    void SetBackgroundImages(int32_t standard, int32_t pressed, int32_t grayedOut);
    void SetIndicatorImages(int32_t standard, int32_t pressed, int32_t grayedOut, bool listSet);
    void SetLevelImages(int32_t onImage, int32_t offImage);
    // Scaled to the screen.
    void SetBackgroundOffset(int32_t x, int32_t y);
    void SetIndicatorOffset(int32_t x, int32_t y);
    // Stored as given.
    void SetValueTextOffset(int32_t x, int32_t y);
    void SetLevelOffset(int32_t x, int32_t y);
    void SetEntryColors(uint32_t inactive, uint32_t active, uint32_t entryColour);
    void SetFont(int32_t fontId) { font_ = fontId; }
    void SetValueWidth(int32_t width) { valueWidth_ = width; }
    // Whole pixels: the entry spacing when entrySpacing, else the level spacing.
    void SetSpacing(int32_t pixels, bool entrySpacing);

    uint32_t GetNumberOfEntries() const { return numberOfEntries_; }
    uint32_t GetNumberOfSelectedEntries() const { return numberOfSelected_; }
    uint32_t GetCurrentEntry() const { return currentEntry_; }
    int32_t GetMode() const { return mode_; }
    bool IsMultiSelect() const { return multiSelect_; }
    int32_t GetParentDialog() const { return parentDialog_; }
    uint32_t GetSettingsEntryIndex() const { return settingsEntryIndex_; }
    bool IsAutoStore() const { return autoStore_; }
    CGUIText* GetValueText() const { return valueText_; }

    const std::array<int32_t, 3>& GetBackgroundImages() const { return backgrounds_.Ids(); }
    const std::array<int32_t, 3>& GetIndicatorImages() const { return indicators_.Ids(); }
    const std::array<int32_t, 3>& GetListIndicatorImages() const { return listIndicators_.Ids(); }
    const std::array<int32_t, 2>& GetLevelImages() const { return levels_.Ids(); }
    int32_t GetBackgroundXOffset() const { return backgroundX_; }
    int32_t GetBackgroundYOffset() const { return backgroundY_; }
    int32_t GetIndicatorXOffset() const { return indicatorX_; }
    int32_t GetIndicatorYOffset() const { return indicatorY_; }
    int32_t GetValueTextXOffset() const { return valueTextX_; }
    int32_t GetValueTextYOffset() const { return valueTextY_; }
    int32_t GetLevelXOffset() const { return levelX_; }
    int32_t GetLevelYOffset() const { return levelY_; }
    int32_t GetEntrySpacing() const { return entrySpacing_; }
    int32_t GetLevelSpacing() const { return levelSpacing_; }
    int32_t GetFont() const { return font_; }
    int32_t GetValueWidth() const { return valueWidth_; }
    uint32_t GetInactiveColour() const { return inactiveColour_; }
    uint32_t GetActiveColour() const { return activeColour_; }
    uint32_t GetEntryColour() const { return entryColour_; }

private:
    void ReadLevelAttributes();
    void ReadEntryAttributes();
    // Appends the entry and brings the counts up to date.
    void Append(std::unique_ptr<CGUIText> text, bool selected, int32_t icon);
    // Inline entries that no longer fit: every entry goes to the value text offset.
    void BecomeList();
    // The text at the value text offset in the control's font, as wide as the value width
    // leaves from there.
    void PlaceAsValue(CGUIText& text) const;
    void ShowSummary();
    void DrawLevels(bool grayed);
    void DrawImageAt(int32_t imageId, int32_t x, int32_t y);

    HeldImages<3> backgrounds_;
    HeldImages<3> indicators_;
    HeldImages<3> listIndicators_;
    HeldImages<2> levels_;  // on, off
    int32_t levelSpacing_ = 0;
    int32_t backgroundX_ = 0;
    int32_t backgroundY_ = 0;
    int32_t indicatorX_ = 0;
    int32_t indicatorY_ = 0;
    std::vector<SettingsControlEntry> entries_;
    std::vector<int32_t> entryTextIds_;
    uint32_t numberOfEntries_ = 0;
    uint32_t numberOfSelected_ = 0;
    uint32_t currentEntry_ = 0;
    int32_t entrySpacing_ = 0;
    int32_t valueTextX_ = 0;
    int32_t valueTextY_ = 0;
    int32_t levelX_ = 0;
    int32_t levelY_ = 0;
    int32_t mode_ = kList;
    bool multiSelect_ = false;
    int32_t parentDialog_ = 0;
    int32_t font_ = -1;
    uint32_t inactiveColour_ = 0;
    uint32_t activeColour_ = 0;
    uint32_t entryColour_ = 0;
    CGUIText* valueText_ = nullptr;
    std::unique_ptr<CGUIText> summaryText_;
    int32_t valueWidth_ = 0;
    uint32_t settingsEntryIndex_ = 0;
    bool autoStore_ = false;
};
