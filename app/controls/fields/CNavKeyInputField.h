#pragma once
// An input field for short codes of a fixed length (phone numbers, PINs): each character
// stands in a cell of its own, the cells a fixed spacing apart with the cursor behind the
// last character. A full field refuses further characters and posts its full command; the
// masked mode draws "*" for each character.
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/framework/CGUIInputField.h"
#include "gui/framework/controls/HeldImages.h"

class CGUICommand;
class CGUIString;
class CGUIText;

class CNavKeyInputField : public CGUIInputField {
public:
    static constexpr int32_t kMinCells = 1;
    static constexpr int32_t kMaxCells = 64;
    static constexpr int32_t kMaskedMode = 1;

    // For the factory: no cells until the stream gives their number.
    CNavKeyInputField();
    // An empty field whose cells are as high as the field and may take its whole width.
    // A number of cells outside 1 to 64 logs and throws.
    CNavKeyInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                      CGUICompositeObject* parent, const int32_t& objectId, const int32_t& cellCount,
                      const int32_t& spacing, CGUICommand* fullCommand, const int32_t& backgroundImage,
                      const int32_t& displayMode);
    // Gives the full command back to the command handler.
    ~CNavKeyInputField() override;

    CGUIString GetInputText();
    // Empties cells and text and puts the cursor at the first cell, without a new layout.
    void Clear();
    void SetBackgroundImage(const int32_t& imageId);
    void SetAlignment(const int32_t& vertical, const int32_t& horizontal);
    // Hides the input field's font setter: the cells and the cursor follow the font.
    void SetFont(const int32_t& fontId);
    void SetTextColors(const uint32_t& standard, const uint32_t& highlighted, const uint32_t& grayedOut,
                       const uint32_t& pressed);
    void SetCellHeight(const int32_t& height);
    // Takes effect at the next layout.
    void SetMaxWidth(const int32_t& width) { maxWidth_ = width; }
    void SetXOffset(const int32_t& x);
    void SetYOffset(const int32_t& y);
    // A different command held before goes back to the command handler.
    void SetFullCommand(CGUICommand* command);

    // Version, background image, cell height, maximum width, number of cells (1 to 64),
    // spacing, display mode, full command, then the input field; a cursor position beyond
    // the cells fails the read.
    void ReadFromStream() override;
    // Characters are refused once the cursor or the text reaches the last cell; backspace
    // and cursor moves still work.
    bool DoUserEvent(CGUIEvent* event) override;
    bool DoDraw() override;

    int32_t GetCellCount() const { return static_cast<int32_t>(cells_.size()); }
    CGUIText* GetCell(int32_t index) const;
    int32_t GetBackgroundImage() const { return background_[0]; }
    int32_t GetCellHeight() const { return cellHeight_; }
    int32_t GetMaxWidth() const { return maxWidth_; }
    int32_t GetSpacing() const { return spacing_; }
    int32_t GetDisplayMode() const { return displayMode_; }
    CGUICommand* GetFullCommand() const { return fullCommand_; }

private:
    void MakeCells(int32_t count);
    // Splits the text into the cells, sizes and places them, blanks the cells beyond the
    // maximum width and puts the cursor behind the cell before it.
    void Layout();
    // Places the cells from the first one's x; the x the cursor takes.
    int32_t PlaceCells(int32_t firstX);

    std::vector<std::unique_ptr<CGUIText>> cells_;
    CGUICommand* fullCommand_ = nullptr;  // the command handler's
    HeldImages<1> background_;
    int32_t cellHeight_ = 0;
    int32_t maxWidth_ = 0;
    int32_t spacing_ = 0;
    int32_t displayMode_ = 0;
    // The cells' widths fit their characters in the cells' font.
    bool cellWidthsValid_ = false;
};
