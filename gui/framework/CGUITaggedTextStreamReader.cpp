#include "gui/framework/CGUITaggedTextStreamReader.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "foundation/streams/CGUIStream.h"

namespace {

std::unique_ptr<CGUIStreamReader> g_taggedReader;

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
    return CreateIn(g_taggedReader, [] { return Instance(new CGUITaggedTextStreamReader()); });
}

int CGUITaggedTextStreamReader::SetAsCurrent() { return MakeCurrentFrom(g_taggedReader); }

void CGUITaggedTextStreamReader::DeleteInstance() { g_taggedReader.reset(); }

CGUITaggedTextStreamReader::~CGUITaggedTextStreamReader() = default;

// Every scan stops at the end of the stream instead of spinning on failed reads.
void CGUITaggedTextStreamReader::Refill() {
    chunkPosition_ = 0;
    chunkLength_ = currentStream_->ReadBytes(chunk_, kChunkSize);
    if (chunkLength_ == 0) ThrowStreamingError(kEnded);
}

char CGUITaggedTextStreamReader::NextByte() {
    if (chunkPosition_ == chunkLength_) Refill();
    const char c = chunk_[chunkPosition_++];
    if (c == kLineFeed) ++line_;
    return c;
}

// Consumes the bytes up to and including the next wanted byte and counts their line feeds;
// with a text, keeps the bytes before it there.
void CGUITaggedTextStreamReader::ScanTo(char wanted, bool keepText) {
    while (true) {
        if (chunkPosition_ == chunkLength_) Refill();
        const char* begin = chunk_ + chunkPosition_;
        const char* end = chunk_ + chunkLength_;
        // Spans are short (tag names, values): a plain loop beats memchr's setup.
        const char* stop = begin;
        int32_t lines = 0;
        for (; stop != end && *stop != wanted; ++stop) lines += *stop == kLineFeed;
        const bool hit = stop != end;
        line_ += lines;
        if (keepText) {
            const auto n = static_cast<uint32_t>(stop - begin);
            if (n > kValueBufferSize - 1 - valueLength_) ThrowStreamingError(kTooLong);
            std::memcpy(value_ + valueLength_, begin, n);
            valueLength_ += n;
        }
        chunkPosition_ = static_cast<uint32_t>(stop - chunk_);
        if (hit) {
            ++chunkPosition_;
            return;
        }
    }
}

void CGUITaggedTextStreamReader::SkipPast(char wanted) { ScanTo(wanted, false); }

void CGUITaggedTextStreamReader::GiveBackUnread() {
    if (chunkPosition_ < chunkLength_) {
        (void)currentStream_->Seek(-static_cast<int32_t>(chunkLength_ - chunkPosition_), CGUIStream::kFromCurrent);
    }
    chunkLength_ = 0;
    chunkPosition_ = 0;
}

template <class Scan>
void CGUITaggedTextStreamReader::Scanning(Scan scan) {
    try {
        scan();
    } catch (...) {
        value_[valueLength_] = 0;  // the text read so far stays a string
        GiveBackUnread();
        throw;
    }
    GiveBackUnread();
}

void CGUITaggedTextStreamReader::ReadElementText() {
    if (currentStream_ == nullptr) return;
    Scanning([this] {
        valueLength_ = 0;
        SkipPast(kTagOpen);
        SkipPast(kTagClose);
        ScanTo(kTagOpen, true);
        value_[valueLength_] = 0;
        SkipPast(kTagClose);
    });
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
    Scanning([this] {
        SkipPast(kTagOpen);
        if (NextByte() != kTagClose) SkipPast(kTagClose);
    });
}
