/*
 * Translates line ends and characters between wide text and a byte file, through one 4096-byte
 * buffer. A file is opened for one direction, and the buffer serves that direction only: Fill
 * loads it for reading, while Write gathers bytes that FlushWrites sends out. Calls for the other
 * direction do nothing or return false. Write errors are remembered in failed_ and come out only
 * from Close.
 */
#include "foundation/files/TextFile.h"

#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {
constexpr size_t kBufferSize = 4096;
constexpr uint8_t kTextFileCarriageReturn = '\r';
constexpr uint8_t kTextFileLineFeed = '\n';
}  // namespace

TextFile::TextFile(std::unique_ptr<platform::File> file, Mode mode) : file_(std::move(file)), mode_(mode) {
    buffer_.reserve(kBufferSize);
}

// The result is lost here, so a writer that needs to know whether its data arrived must call Close
// itself.
TextFile::~TextFile() { (void)Close(); }

std::unique_ptr<TextFile> TextFile::Open(const std::wstring& path, Mode mode) {
    const uint32_t share = platform::kShareRead | platform::kShareWrite;
    std::unique_ptr<platform::File> file =
        mode == Mode::Read
            ? platform::File::Open(path, platform::kGenericRead, share, platform::Creation::OpenExisting)
            : platform::File::Open(path, platform::kGenericWrite, share, platform::Creation::CreateAlways);
    if (!file) return nullptr;
    return std::unique_ptr<TextFile>(new TextFile(std::move(file), mode));
}

bool TextFile::Fill() {
    buffer_.resize(kBufferSize);
    uint32_t got = 0;
    // A failed read counts as the end of the file; callers cannot tell the two apart.
    if (!file_->Read(buffer_.data(), kBufferSize, &got)) got = 0;
    buffer_.resize(got);
    position_ = 0;
    return got != 0;
}

int TextFile::NextByte() {
    if (position_ >= buffer_.size() && !Fill()) return -1;
    return buffer_[position_++];
}

int TextFile::PeekByte() {
    // May replace the buffer when a CR was its last byte. That is harmless, as NextByte has
    // already handed the CR out.
    if (position_ >= buffer_.size() && !Fill()) return -1;
    return buffer_[position_];
}

bool TextFile::ReadLine(std::wstring& line, size_t maxChars, bool byteMode) {
    line.clear();
    if (!file_ || mode_ != Mode::Read) return false;
    while (line.size() < maxChars) {
        int byte = NextByte();
        if (byte < 0) break;
        // "a CR LF" yields "a" and a line feed; a CR followed by anything else stays in the line
        // as a character.
        if (byte == kTextFileCarriageReturn && PeekByte() == kTextFileLineFeed) byte = NextByte();
        const auto b = static_cast<uint8_t>(byte);
        line.push_back(byteMode ? static_cast<wchar_t>(b) : platform::Cp1252ToWideChar(b));
        if (b == kTextFileLineFeed) break;
    }
    // The last line may lack a line feed and still counts. A maxChars of 0 reads nothing and gives
    // false.
    return !line.empty();
}

bool TextFile::Rewind() {
    if (!file_ || mode_ != Mode::Read) return false;
    // Without this the next read would go on with bytes buffered from the old position.
    buffer_.clear();
    position_ = 0;
    return file_->Seek(0, platform::SeekOrigin::Begin) == 0;
}

void TextFile::Write(const std::wstring& text) {
    if (!file_ || mode_ != Mode::Write) return;
    for (wchar_t c : text) {
        if (c == L'\n') buffer_.push_back(kTextFileCarriageReturn);
        uint8_t byte = '?';
        if (!platform::WideCharToCp1252(c, &byte)) byte = '?';
        buffer_.push_back(byte);
        // Tested once per character, so a line feed that adds two bytes can take the buffer to
        // 4097 before it is flushed.
        if (buffer_.size() >= kBufferSize) FlushWrites();
    }
}

void TextFile::FlushWrites() {
    if (buffer_.empty()) return;
    uint32_t written = 0;
    if (!file_->Write(buffer_.data(), static_cast<uint32_t>(buffer_.size()), &written) || written != buffer_.size()) {
        failed_ = true;
    }
    // Dropped even after a failure: the bytes are not tried again, and failed_ stays set.
    buffer_.clear();
}

bool TextFile::Close() {
    // A second Close repeats the first result.
    if (!file_) return !failed_;
    if (mode_ == Mode::Write) {
        FlushWrites();
        if (!file_->Flush()) failed_ = true;
    }
    file_.reset();
    return !failed_;
}
