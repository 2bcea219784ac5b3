#include "gui/framework/CGUITaggedTextStreamReader.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "foundation/streams/CGUIStream.h"

namespace {

std::unique_ptr<CGUITaggedTextStreamReader> g_taggedReader;

constexpr char kTagOpen = '<';
constexpr char kTagClose = '>';
constexpr char kLineFeed = '\n';
constexpr uint32_t kHexPrefixLength = 2;  // "0x", skipped unread
constexpr char kTrueText[] = "true";

constexpr char kEnded[] = "CGUITaggedTextStreamReader: The stream ends inside an element.\n";
constexpr char kTooLong[] = "CGUITaggedTextStreamReader: A value text is longer than 1023 bytes.\n";

// "%d": clamped to 32 bits as the device's 32-bit conversion did.
int32_t DecimalValue(const char* text) {
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

int CGUITaggedTextStreamReader::CreateInstance() {
    if (g_taggedReader) return 0;
    g_taggedReader.reset(new CGUITaggedTextStreamReader());
    MakeCurrent(g_taggedReader.get());
    return 1;
}

int CGUITaggedTextStreamReader::SetAsCurrent() {
    if (!g_taggedReader) return 0;
    MakeCurrent(g_taggedReader.get());
    return 1;
}

void CGUITaggedTextStreamReader::DeleteInstance() { g_taggedReader.reset(); }

CGUITaggedTextStreamReader::~CGUITaggedTextStreamReader() = default;

// Every scan stops at the end of the stream instead of spinning on failed reads.
char CGUITaggedTextStreamReader::NextByte() {
    char c;
    if (currentStream_ == nullptr || currentStream_->ReadBytes(&c, 1) != 1) ThrowStreamingError(kEnded);
    if (c == kLineFeed) ++line_;
    return c;
}

void CGUITaggedTextStreamReader::SkipPast(char wanted) {
    while (NextByte() != wanted) {
    }
}

void CGUITaggedTextStreamReader::ReadElementText() {
    if (currentStream_ == nullptr) return;
    valueLength_ = 0;
    SkipPast(kTagOpen);
    SkipPast(kTagClose);
    for (char c = NextByte(); c != kTagOpen; c = NextByte()) {
        if (valueLength_ == kValueBufferSize - 1) ThrowStreamingError(kTooLong);
        value_[valueLength_++] = c;
    }
    value_[valueLength_] = 0;
    SkipPast(kTagClose);
}

int32_t CGUITaggedTextStreamReader::ReadInt(const char*) {
    ReadElementText();
    return DecimalValue(value_);
}

uint32_t CGUITaggedTextStreamReader::ReadHex(const char*) {
    ReadElementText();
    // A text too short to hold the prefix has no digits.
    if (valueLength_ < kHexPrefixLength) return 0;
    return static_cast<uint32_t>(std::strtoull(value_ + kHexPrefixLength, nullptr, 16));
}

float CGUITaggedTextStreamReader::ReadFloat(const char*) {
    ReadElementText();
    return std::strtof(value_, nullptr);
}

CGUIString CGUITaggedTextStreamReader::ReadString(const char*) {
    ReadElementText();
    return CGUIString(value_, 0, CGUIString::kUtf8);
}

int32_t CGUITaggedTextStreamReader::ReadShort(const char*) {
    ReadElementText();
    return static_cast<uint16_t>(DecimalValue(value_));
}

bool CGUITaggedTextStreamReader::ReadBool(const char*) {
    ReadElementText();
    return valueLength_ == sizeof kTrueText - 1 && std::memcmp(value_, kTrueText, valueLength_) == 0;
}

// A tag with nothing between its brackets ends at its second byte.
void CGUITaggedTextStreamReader::ReadComment(const char*) {
    if (currentStream_ == nullptr) return;
    SkipPast(kTagOpen);
    if (NextByte() != kTagClose) SkipPast(kTagClose);
}
