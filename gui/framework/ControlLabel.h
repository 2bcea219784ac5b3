#pragma once
// The single-line label that buttons and fields own: set in place when there is one, made
// at offset (0, 0) otherwise, and read from a dialog stream for its owner.
#include <cstdint>
#include <memory>

class CGUIObject;
class CGUIString;
class CGUIText;

void SetOrMakeLabel(std::unique_ptr<CGUIText>& label, CGUIObject* owner, const int32_t& textId);
void SetOrMakeLabel(std::unique_ptr<CGUIText>& label, CGUIObject* owner, const CGUIString& text);
// The text element through the framework factory, owned by owner; none when absent.
std::unique_ptr<CGUIText> LoadOwnedLabel(CGUIObject* owner);
