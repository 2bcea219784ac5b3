#pragma once
// A parser source fed with text by another component (PushText); each character becomes
// one byte (U+00xx), without any locale.
#include <mutex>
#include <string>

#include "engine/positioning/sources/ParserSource.h"

class TextFeedSource : public ParserSource {
public:
    TextFeedSource() = default;
    ~TextFeedSource() override;

    // Replaces the waiting text: text not yet read is dropped.
    void PushText(const wchar_t* text);
    void Stop() override;

protected:
    bool Open() override { return true; }
    bool Close() override { return true; }
    int Read(uint8_t* buffer, int capacity) override;
    void AfterRead() override;
    bool WaitForData() override;

private:
    std::recursive_mutex moduleMutex_;
    std::wstring waiting_;
    platform::Event dataEvent_{true, false};
    platform::Event feedStopEvent_{false, false};
};
