#include "foundation/streams/CGUIStream.h"

namespace {
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
}  // namespace

CGUIStream::~CGUIStream() = default;

bool CGUIStream::CheckOpen() {
    if (mode_ != 0) return true;
    status_ = kNotOpen;
    return false;
}

bool CGUIStream::CheckReadable() {
    if (!CheckOpen()) return false;
    if (mode_ & kRead) return true;
    status_ = kNotOpenForReading;
    return false;
}

bool CGUIStream::CheckWritable() {
    if (!CheckOpen()) return false;
    if (mode_ & kWrite) return true;
    status_ = kNotOpenForWriting;
    return false;
}

bool CGUIStream::Rewind() { return Seek(0, kFromStart); }

uint32_t CGUIStream::GetRemaining() {
    if (!CheckOpen()) return 0;
    const uint32_t size = GetSize();
    const uint32_t position = GetPosition();
    return position >= size ? 0 : size - position;
}

void CGUIStream::SetByteOrder(uint32_t flags) {
    // Order bits on a closed stream would make it look open.
    if (!CheckOpen()) return;
    mode_ &= ~(kSwapped | kNative);
    if (flags & kSwapped) {
        mode_ |= kSwapped;
        swap_ = 1;
    } else {
        mode_ |= kNative;
        swap_ = 0;
    }
}

uint32_t CGUIStream::ReadLine(char* buffer, uint32_t maxLength) {
    if (!CheckOpen()) {
        if (maxLength != 0 && buffer != nullptr) buffer[0] = 0;
        return 0;
    }
    if (maxLength == 0 || buffer == nullptr) return 0;
    uint32_t stored = 0;
    bool carriageReturn = false;
    while (stored + 1 < maxLength) {
        char c = 0;
        if (ReadBytes(&c, 1) != 1) break;
        if (c == 0 || c == kLineFeed) break;
        if (c == kCarriageReturn) {
            carriageReturn = true;
            break;
        }
        buffer[stored++] = c;
    }
    if (carriageReturn) {
        // Drop the line feed of a CR LF pair; a lone CR ends the line without eating
        // the first byte of the next one, and the status stays as if it had not been read.
        const int statusBefore = status_;
        char next = 0;
        if (ReadBytes(&next, 1) == 1 && next != kLineFeed) {
            Seek(-1, kFromCurrent);
            status_ = statusBefore;
        }
    }
    buffer[stored] = 0;
    return stored + 1;
}
