#pragma once
// The texts a control owns: localised texts by ID (0 to 1046) or literal strings, single
// line at offset (0, 0), positioned inside their owner.
#include <cstdint>
#include <memory>

class CGUIObject;
class CGUIString;
class CGUIText;

constexpr int32_t kControlTextIdCount = 1047;

constexpr bool IsControlTextId(int32_t textId) { return textId >= 0 && textId < kControlTextIdCount; }
// Logs "<where>: The given text ID is out of range.\n" and throws, for an ID outside 0 to 1046.
void CheckControlTextId(const char* where, int32_t textId);
// The control's error idiom: logs "ERROR: " with the message and throws.
[[noreturn]] void ThrowControlError(const CGUIString& message);
// For drawing errors that are only logged.
void LogControlError(const CGUIString& message);
// The width of the text's whole string in its font, size and font attribute, before any
// shortening to the text's area; the height too when asked.
int32_t MeasureWholeText(const CGUIText& text, int32_t* height = nullptr);
// The same for another string in the text's font.
int32_t MeasureInTextFont(const CGUIText& text, const CGUIString& string, int32_t* height = nullptr);
// Gives the text the string and its measured width as text width with one line analysis,
// which never shortens it; nothing when the string is the text's already. The width set.
int32_t SetTextAtItsWidth(CGUIText& text, const CGUIString& string);
// Around an input field's edit, which sizes its whole text to the new string itself: the text
// is wide meanwhile, so that setting the new string analyses it once without shortening. The
// old width comes back unless the edit was kept. None: nothing.
class WideTextForEdit {
public:
    explicit WideTextForEdit(CGUIText* text);
    ~WideTextForEdit();
    WideTextForEdit(const WideTextForEdit&) = delete;
    WideTextForEdit& operator=(const WideTextForEdit&) = delete;
    void Keep() { text_ = nullptr; }

private:
    CGUIText* text_;
    int32_t width_ = 0;
};
// The source's copy owned by owner, or none when there is no source (the target goes).
std::unique_ptr<CGUIText> DuplicateOwnedText(std::unique_ptr<CGUIText> target, const CGUIText* source,
                                             CGUIObject* owner);
