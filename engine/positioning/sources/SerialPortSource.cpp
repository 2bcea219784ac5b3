#include "engine/positioning/sources/SerialPortSource.h"

#include <algorithm>

SerialPortSource::~SerialPortSource() { (void)line_.Close(); }

void SerialPortSource::SetSettings(const SerialSettings& settings) {
    std::lock_guard lock(moduleMutex_);
    settings_ = settings;
}

SerialSettings SerialPortSource::GetSettings() {
    std::lock_guard lock(moduleMutex_);
    return settings_;
}

void SerialPortSource::SetReadMode(int32_t mode) {
    std::lock_guard lock(moduleMutex_);
    line_.SetReadMode(mode);
}

void SerialPortSource::Stop() {
    SignalStop();
    // A read waiting for its time-out, or a receive wait, ends now.
    line_.CancelWait();
}

bool SerialPortSource::Open() {
    std::lock_guard lock(moduleMutex_);
    if (!open_) open_ = line_.OpenAndConfigure(settings_);
    return open_;
}

bool SerialPortSource::Close() {
    std::lock_guard lock(moduleMutex_);
    if (!open_) return false;
    (void)line_.Close();
    open_ = false;
    return true;
}

int SerialPortSource::Read(uint8_t* buffer, int capacity) {
    if (!open_) return -1;
    const int n = line_.Read(buffer, std::min(capacity, 32));
    return n < 0 ? -1 : n;
}

bool SerialPortSource::WaitForData() {
    if (line_.GetReadMode() != SerialLine::kReceiveEvent) return true;
    return line_.WaitForReceive();
}
