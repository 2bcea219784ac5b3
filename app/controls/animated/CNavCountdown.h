#pragma once
// A text that counts whole seconds down once a second, shown as "<prefix> <seconds>
// <suffix>", and posts its command when the time has run out.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIObject.h"

class CGUICommand;
class CGUIText;

class CNavCountdown : public CGUIObject {
public:
    CNavCountdown();
    // The command stays registered with the command handler, which runs it when posted.
    CNavCountdown(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                  CGUICompositeObject* parent, const int32_t& objectId, const int32_t& prefixTextId,
                  const int32_t& suffixTextId, const int32_t& seconds, CGUICommand* command);
    ~CNavCountdown() override;

    void ReadFromStream() override;
    bool DoDraw() override;
    void DoAnimate(int32_t step) override;

    void Start();
    void Stop();
    void Reset();
    void SetSeconds(int32_t seconds) { seconds_ = seconds; }

    CGUIText* GetText() const { return text_.get(); }
    int32_t GetRemainingMs() const { return remainingMs_; }
    CGUICommand* GetCommand() const { return command_; }

private:
    void UpdateText();

    CGUICommand* command_ = nullptr;
    int32_t remainingMs_ = 0;
    std::unique_ptr<CGUIText> text_;
    int32_t prefixTextId_ = 0;
    int32_t suffixTextId_ = 0;
    int32_t seconds_ = 0;
};
