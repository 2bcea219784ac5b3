/*
 * Hands pushed text to the reading side, with one mutex around the waiting text and an event that
 * wakes WaitForData.
 */
#include "engine/positioning/sources/TextFeedSource.h"

TextFeedSource::~TextFeedSource() = default;

void TextFeedSource::PushText(const wchar_t* text) {
    std::lock_guard lock(moduleMutex_);
    waiting_ = text ? text : L"";
    if (!waiting_.empty()) dataEvent_.Set();
}

void TextFeedSource::Stop() {
    feedStopEvent_.Set();
    SignalStop();
}

int TextFeedSource::Read(uint8_t* buffer, int capacity) {
    std::lock_guard lock(moduleMutex_);
    if (waiting_.size() > static_cast<size_t>(capacity)) return -1;
    const int count = static_cast<int>(waiting_.size());
    for (int i = 0; i < count; ++i) buffer[i] = static_cast<uint8_t>(waiting_[static_cast<size_t>(i)]);
    waiting_.clear();
    dataEvent_.Reset();
    return count;
}

// A pause of at most 10 ms, cut short once the stop event is set.
void TextFeedSource::AfterRead() { (void)platform::WaitForSingleObject(&StopEvent(), 10); }

bool TextFeedSource::WaitForData() {
    (void)platform::WaitForSingleObject(&dataEvent_, 100);
    std::lock_guard lock(moduleMutex_);
    // The text decides, not the wait: an empty push clears the text while the event stays set.
    return !waiting_.empty();
}
