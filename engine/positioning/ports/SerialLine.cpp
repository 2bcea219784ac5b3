/*
 * Wraps one platform serial port and turns its results into return values and a state. Open must
 * succeed before anything else works; Configure then sets the control block and the time-outs, and
 * Close returns the line to its starting state. Reads, writes and waits run without the mutex,
 * which only guards the port pointer while it is set, dropped or used by CancelWait.
 */
#include "engine/positioning/ports/SerialLine.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "foundation/errors/DebugTrace.h"
#include "platform/files/File.h"


bool SerialLine::Open(int32_t port, const wchar_t* prefix) {
    if (state_ != kClosed) return false;
    const std::wstring name = std::wstring(prefix ? prefix : L"COM") + std::to_wstring(port) + L":";
    auto opened = platform::SerialPort::Open(name);
    if (!opened) return false;
    // The port is opened before the lock is taken, so a slow open does not hold up CancelWait.
    std::lock_guard lock(portMutex_);
    port_ = std::move(opened);
    state_ = kReady;
    return true;
}

bool SerialLine::Configure(const SerialSettings& settings) {
    if (state_ == kClosed) return false;
    platform::SerialControlBlock block = portState_;
    // With no rate kept from an earlier call, the port's present rate becomes the fallback for an
    // unsupported one in the settings.
    if (block.baudRate == 0) {
        platform::SerialControlBlock current;
        if (port_->GetState(current)) block.baudRate = current.baudRate;
    }
    block.length = 28;
    block.binary = true;
    block.rtsControl = rts_ != 0;
    block.byteSize = 8;
    block.parity = 0;
    block.stopBits = 0;
    // Any other rate keeps the block's rate.
    if (platform::IsSupportedBaudRate(static_cast<uint32_t>(settings.baudRate))) {
        block.baudRate = static_cast<uint32_t>(settings.baudRate);
    }
    // Kept before the port answers, so PortState() shows the block last asked for even when it was
    // refused.
    portState_ = block;
    if (!port_->SetState(block)) {
        // The port stays open after a refusal, so Configure can be called again.
        state_ = kIoError;
        return false;
    }
    state_ = kReady;
    if (readMode_ == kReceiveEvent) {
        if (!SetTimeouts(settings.timeOut)) return false;
        return EnableReceiveEvent();
    }
    return SetTimeouts(settings.timeOut);
}

bool SerialLine::OpenAndConfigure(const SerialSettings& settings) {
    if (!Open(settings.port, settings.portPrefix.c_str())) return false;
    (void)Configure(settings);
    return true;
}

bool SerialLine::SetTimeouts(int32_t seconds) {
    if (state_ == kClosed) return false;
    platform::SerialTimeouts timeouts;
    const uint32_t ms = seconds > 0 ? static_cast<uint32_t>(seconds) * 1000u : 0u;
    // In Win32 terms these two maximum values with a constant of 5000 make a read return at once
    // with what has arrived, or wait up to 5 s for the first byte.
    timeouts.readIntervalTimeout = 0xFFFFFFFFu;
    timeouts.readTotalTimeoutMultiplier = 0xFFFFFFFFu;
    timeouts.readTotalTimeoutConstant = ms;
    timeouts.writeTotalTimeoutMultiplier = 0;
    timeouts.writeTotalTimeoutConstant = ms;
    if (!port_->SetTimeouts(timeouts)) {
        state_ = kIoError;
        return false;
    }
    state_ = kReady;
    return true;
}

bool SerialLine::EnableReceiveEvent() {
    if (state_ == kClosed) return false;
    // The received-character event is a poll for input on Linux.
    state_ = kReady;
    // WaitForReceive refuses to wait until this is set. Close clears it, so a reopened line has to
    // be enabled again.
    receiveEvent_ = true;
    return true;
}

bool SerialLine::WaitForReceive() {
    if (state_ == kClosed || !receiveEvent_) return false;
    return port_->WaitForInput();
}

int SerialLine::Read(uint8_t* buffer, int capacity) {
    if (state_ == kClosed) return -1;
    if (!buffer || capacity < 0) {
        state_ = kIoError;
        return -1;
    }
    // Clears at most the first four bytes, fewer for a smaller buffer; bytes past the returned
    // count hold nothing valid.
    std::memset(buffer, 0, static_cast<size_t>(std::min(capacity, 4)));
    uint32_t got = 0;
    // In any other read mode the port is not touched and the read counts as failed.
    const bool ok = (readMode_ == kPlainReads || readMode_ == kReceiveEvent) &&
                    port_->Read(buffer, static_cast<uint32_t>(capacity), got);
    if (!ok) {
        (void)DebugTrace(L"\nReadFile(0x%p, 0x%p, %d, %d, %d) returned 0x0:\nLastError: %d\nThreadID: 0x%X\n",
                         port_.get(), buffer, capacity, got, 0, platform::GetLastError(), 0);
        state_ = kIoError;
        return -1;
    }
    if (got > static_cast<uint32_t>(capacity)) {
        (void)DebugTrace(L"\nReadFile(0x%p, 0x%p, %d, %d, %d) BytesRead > BytesRequested:\nLastError: %d\nThreadID: 0x%X\n",
                         port_.get(), buffer, capacity, got, 0, platform::GetLastError(), 0);
        state_ = kTooMuchData;
        return 0;
    }
    // A read that succeeds with no bytes is a time-out and not an error.
    if (got == 0) {
        state_ = kNoData;
        return 0;
    }
    state_ = kReady;
    return static_cast<int>(got);
}

bool SerialLine::Write(const uint8_t* bytes, int count) {
    if (state_ == kClosed) return false;
    uint32_t written = 0;
    // The sign is checked before the cast, which would turn -1 into a huge length.
    if (count < 0 || !port_->Write(bytes, static_cast<uint32_t>(count), written)) {
        state_ = kIoError;
        return false;
    }
    // A short write, say 3 of 5 bytes, fails with kNoData, which tells it from a port error.
    if (written < static_cast<uint32_t>(count)) {
        state_ = kNoData;
        return false;
    }
    state_ = kReady;
    return true;
}

bool SerialLine::Close() {
    if (state_ == kClosed) return true;
    {
        // Without the lock CancelWait could use the port while it is being destroyed.
        std::lock_guard lock(portMutex_);
        port_.reset();
    }
    receiveEvent_ = false;
    state_ = kClosed;
    return true;
}

void SerialLine::CancelWait() {
    std::lock_guard lock(portMutex_);
    if (port_) port_->CancelIo();
}
