#include "gui/framework/CGUIBinaryStreamReader.h"

#include <cstring>
#include <memory>

#include "foundation/streams/CGUIStream.h"

namespace {

std::unique_ptr<CGUIStreamReader> g_binaryReader;

constexpr char kCut[] = "CGUIBinaryStreamReader: The stream ends inside a value.\n";
constexpr char kBinaryLineFeed = '\n';
constexpr char kBinaryCarriageReturn = '\r';
// Most labels fit one chunk.
constexpr uint32_t kStringChunk = 64;

}  // namespace

int CGUIBinaryStreamReader::CreateInstance() {
    return CreateIn(g_binaryReader, [] { return Instance(new CGUIBinaryStreamReader()); });
}

int CGUIBinaryStreamReader::SetAsCurrent() { return MakeCurrentFrom(g_binaryReader); }

void CGUIBinaryStreamReader::DeleteInstance() { g_binaryReader.reset(); }

CGUIBinaryStreamReader::~CGUIBinaryStreamReader() = default;

// A value cut by the end of the stream fails its load rather than reading as zeros.
void CGUIBinaryStreamReader::ReadExactly(void* buffer, uint32_t count) {
    if (currentStream_ == nullptr || currentStream_->ReadBytes(buffer, count) != count) ThrowStreamingError(kCut);
}

uint32_t CGUIBinaryStreamReader::ReadWord() {
    uint8_t bytes[4];
    ReadExactly(bytes, sizeof bytes);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

int32_t CGUIBinaryStreamReader::ReadInt(const char*) { return static_cast<int32_t>(ReadWord()); }

uint32_t CGUIBinaryStreamReader::ReadHex(const char*) { return ReadWord(); }

float CGUIBinaryStreamReader::ReadFloat(const char*) {
    const uint32_t word = ReadWord();
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

int32_t CGUIBinaryStreamReader::ReadShort(const char*) {
    uint8_t bytes[2];
    ReadExactly(bytes, sizeof bytes);
    return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

bool CGUIBinaryStreamReader::ReadBool(const char*) {
    uint8_t byte;
    ReadExactly(&byte, 1);
    return byte != 0;
}

// Of a text longer than the buffer the 1024th byte is read and dropped; the rest starts
// the next value. CR and LF take exactly one more byte, whatever it is; only a missing
// byte at the very end is forgiven, since nothing follows that could be misread. The text
// is taken a chunk at a time and what follows it goes back to the stream.
CGUIString CGUIBinaryStreamReader::ReadString(const char*) {
    valueLength_ = 0;
    char chunk[kStringChunk];
    bool ended = false;
    while (!ended) {
        const uint32_t n = currentStream_ != nullptr ? currentStream_->ReadBytes(chunk, sizeof chunk) : 0;
        if (n == 0) ThrowStreamingError(kCut);
        uint32_t used = 0;
        while (used < n && !ended) {
            const char c = chunk[used++];
            if (valueLength_ == kValueBufferSize - 1 || c == 0) {
                ended = true;
            } else if (c == kBinaryLineFeed || c == kBinaryCarriageReturn) {
                ended = true;
                if (used < n) {
                    ++used;
                } else {
                    char second;
                    (void)currentStream_->ReadBytes(&second, 1);
                }
            } else {
                value_[valueLength_++] = c;
            }
        }
        if (used < n) (void)currentStream_->Seek(-static_cast<int32_t>(n - used), CGUIStream::kFromCurrent);
    }
    value_[valueLength_] = 0;
    return CGUIString(value_, 0, CGUIString::kUtf8);
}

void CGUIBinaryStreamReader::ReadComment(const char*) {}
