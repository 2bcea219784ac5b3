#pragma once
// Shows one entry of a short list at a time (icon, title, detail) and pages through the
// list with a left and a right arrow; never wraps. Each change of the shown entry queues
// the info popup's body filler for the entry's value.
#include <cstdint>
#include <vector>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIButton;
class CGUIImage;
class CGUITextField;

struct CyclicEntry {
    CGUIString title;
    CGUIString detail;
    int32_t value = 0;
    int32_t imageId = 0;
    bool preselect = false;
    bool showPosition = false;
};

class CNavHorizontalCyclicControl : public CGUICompositeObject {
public:
    // The word between the position and the count in the title.
    static constexpr int32_t kPositionWordTextId = 132;

    CNavHorizontalCyclicControl();
    ~CNavHorizontalCyclicControl() override;

    void ReadFromStream() override;

    void RemoveAllEntries();
    void AddEntry(const CGUIString& title, const CGUIString& detail, int32_t value, int32_t imageId, bool preselect,
                  bool showPosition);
    void SelectEntryByValue(int32_t value);
    // 1-based; an index outside 1..count logs, throws and keeps the current one.
    void SetCurrentIndex(uint32_t index);
    uint32_t GetCurrentIndex() const { return currentIndex_; }
    uint32_t GetEntryCount() const { return entryCount_; }
    int32_t GetCurrentValue() const;
    void SetInfoMode(int32_t mode);
    int32_t GetInfoMode() const { return infoMode_; }
    const CGUIString& GetEntryDetailText(int32_t value) const;
    bool IsDetailTextShortened(int32_t value);
    // In the order they were added.
    const std::vector<CyclicEntry>& GetEntries() const { return entries_; }

private:
    struct Layout {
        CGUICompositeObject* composite = nullptr;
        CGUIImage* icon = nullptr;
        CGUITextField* title = nullptr;
        CGUITextField* detail = nullptr;
        int32_t titleX = 0;
        int32_t titleWidth = 0;
    };

    const CyclicEntry& GetCurrentEntryIter() const;
    const CyclicEntry& FindEntryByValue(int32_t value) const;
    void Show(bool notify);
    int32_t GetVisibleLayoutIndex() const;
    void ArrangeLayout(Layout& layout, const CyclicEntry& entry);
    void UpdateTexts(const CyclicEntry& entry);
    CGUIString BuildTitle(const CyclicEntry& entry, int32_t textId) const;
    void UpdateArrows();
    void QueueBodyFiller(const CyclicEntry& entry);

    int32_t infoMode_ = 0;
    Layout layouts_[2];
    CGUIButton* leftArrow_ = nullptr;
    CGUIButton* rightArrow_ = nullptr;
    uint32_t entryCount_ = 0;
    uint32_t currentIndex_ = 0;
    std::vector<CyclicEntry> entries_;
    bool moreEntries_ = false;
    bool singleEntryLayout_ = false;
};
