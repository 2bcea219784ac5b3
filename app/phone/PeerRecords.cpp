/*
 * Parses the link's raw messages into plain values. Each reader takes a view of the data through
 * Bytes, checks its size and only then indexes it; the view copies nothing, so the message must
 * outlive the call.
 */
#include "app/phone/PeerRecords.h"

#include <cstring>
#include <string_view>

#include "foundation/strings/CGUIString.h"
#include "libs/hwabstraction/BluetoothMessage.h"

namespace {

// The highest byte read is index 4, so five bytes are the least that will do.
constexpr size_t kPreferenceLength = 5;
constexpr size_t kPeerHeaderLength = 8;
constexpr size_t kAddressOffset = 1;
constexpr size_t kNamedOffset = 7;

// The record's bytes as the message states them; empty for null data.
std::string_view Bytes(const BluetoothMessage& message) {
    if (message.data == nullptr) return {};
    return {reinterpret_cast<const char*>(message.data), message.length};
}

// Cut at 64 characters; invalid UTF-8 gives an empty name.
std::wstring DecodeName(std::string_view bytes) {
    // Without a zero byte, find gives npos and substr takes the whole rest. The std::string copy
    // supplies the terminator that c_str needs.
    const size_t end = bytes.find('\0');
    const std::string text(bytes.substr(0, end));
    wchar_t buffer[kMaxPeerNameLength + 1];
    if (Utf8ToWide(text.c_str(), buffer, kMaxPeerNameLength + 1) == 0) return {};
    return buffer;
}

}  // namespace

std::optional<uint8_t> ReadResultStatus(const BluetoothMessage& message) {
    const std::string_view bytes = Bytes(message);
    if (bytes.empty()) return std::nullopt;
    return static_cast<uint8_t>(bytes[0]);
}

std::optional<PreferenceRecord> ReadPreferenceRecord(const BluetoothMessage& message) {
    const std::string_view bytes = Bytes(message);
    if (bytes.size() < kPreferenceLength) return std::nullopt;
    PreferenceRecord record;
    record.ready = bytes[1] != 0;
    record.scanFlag = static_cast<uint8_t>(bytes[4]);
    return record;
}

std::optional<PeerRecord> ReadPeerRecord(const BluetoothMessage& message) {
    const std::string_view bytes = Bytes(message);
    if (bytes.size() < kPeerHeaderLength) return std::nullopt;
    PeerRecord record;
    std::memcpy(record.address.data(), bytes.data() + kAddressOffset, record.address.size());
    record.named = bytes[kNamedOffset] != 0;
    // A record of exactly 8 bytes is valid: substr(8) then gives an empty view and does not throw.
    record.name = DecodeName(bytes.substr(kPeerHeaderLength));
    return record;
}

std::wstring ReadEightBitText(const BluetoothMessage& message) {
    std::wstring text;
    // Going through unsigned char keeps byte 0xE9 at 233 where char is signed. A zero byte does
    // not end the text.
    for (const char c : Bytes(message)) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return text;
}
