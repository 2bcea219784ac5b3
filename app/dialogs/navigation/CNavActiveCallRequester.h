#pragma once
// The popup of the call in progress (popup dialog 36, object 784): the caller's texts, an
// end-call button and the running call animation. While it is up the Bluetooth events 15, 4
// and 8 act on it (hang up, audio moved, call ended).
#include <cstdint>

#include "app/dialogs/navigation/CCallPopupRequester.h"

class CNavActiveCallRequester : public CCallPopupRequester {
public:
    static constexpr int32_t kPopupDialogId = 36;
    static constexpr int32_t kPopupObjectId = 784;
    static constexpr int32_t kEndCallTextId = 29;
    static constexpr int32_t kEndCallMode = 1;

    // The value and the flag are kept for the creator.
    CNavActiveCallRequester(int32_t value, const CGUIString& textA, const CGUIString& textB, bool flag);

    // Nothing while popup 784 is up.
    void Do() override;

    int32_t GetValue() const { return value_; }
    bool GetFlag() const { return flag_; }

private:
    int32_t value_;
    bool flag_;
};
