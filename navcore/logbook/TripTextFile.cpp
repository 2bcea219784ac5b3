#include "navcore/logbook/TripTextFile.h"

#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {
constexpr size_t kReadBuffer = 64 * 1024;
constexpr char16_t kTextLineFeed = 10;
}  // namespace

bool AppendTripText(const std::wstring& path, const std::wstring& text) {
    std::unique_ptr<platform::File> file =
        platform::File::Open(path, platform::kGenericWrite, platform::kShareRead, platform::Creation::OpenAlways);
    if (!file || file->Seek(0, platform::SeekOrigin::End) < 0) return false;
    const std::vector<uint8_t> bytes = platform::WideToUtf16Le(text);
    uint32_t written = 0;
    return file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) && written == bytes.size();
}

TripTextReader::TripTextReader() = default;
TripTextReader::~TripTextReader() = default;

bool TripTextReader::Open(const std::wstring& path) {
    file_ = platform::File::Open(path, platform::kGenericRead, platform::kShareRead | platform::kShareWrite,
                                 platform::Creation::OpenExisting);
    if (!file_ || file_->Size() < 0 || file_->Size() % 2 != 0) {
        file_.reset();
        return false;
    }
    buffer_.resize(kReadBuffer);
    position_ = filled_ = 0;
    atEnd_ = failed_ = false;
    return true;
}

bool TripTextReader::Fill() {
    if (atEnd_ || !file_) return false;
    uint32_t read = 0;
    if (!file_->Read(buffer_.data(), static_cast<uint32_t>(buffer_.size()), &read)) {
        failed_ = atEnd_ = true;
        return false;
    }
    // The size was even at the start; a file that changes meanwhile ends at a whole unit.
    filled_ = read & ~1u;
    position_ = 0;
    if (filled_ == 0) atEnd_ = true;
    return filled_ != 0;
}

bool TripTextReader::ReadLine(std::u16string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (position_ >= filled_ && !Fill()) return any && !failed_;
        any = true;
        while (position_ < filled_) {
            const auto unit = static_cast<char16_t>(buffer_[position_] | (buffer_[position_ + 1] << 8));
            position_ += 2;
            if (unit == kTextLineFeed) return true;
            line.push_back(unit);
        }
    }
}
