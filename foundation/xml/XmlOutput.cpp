#include "foundation/xml/XmlOutput.h"

#include <algorithm>

#include "platform/text/TextConvert.h"

void XmlOutput::Reserve(size_t bytes) {
    if (utf8_ != nullptr) utf8_->reserve(utf8_->size() + static_cast<size_t>(pos_ - buffer_) + bytes);
}

void XmlOutput::Flush() {
    if (utf8_ == nullptr || pos_ == buffer_) return;
    utf8_->append(buffer_, pos_);
    pos_ = buffer_;
}

void XmlOutput::PutOne(wchar_t c) { PutText(std::wstring_view(&c, 1)); }

void XmlOutput::PutText(std::wstring_view text) {
    if (wide_ != nullptr) {
        wide_->append(text);
        return;
    }
    for (;;) {
        text.remove_prefix(platform::EncodeUtf8Into(text, pos_, end_));
        if (text.empty()) return;
        Flush();  // a character that did not fit whole leaves the buffer a few bytes short
    }
}

void XmlOutput::Indent(int depth) {
    if (depth <= 0) return;
    size_t left = static_cast<size_t>(depth) * 4;  // spaces
    if (wide_ != nullptr) {
        wide_->append(left, L' ');
        return;
    }
    while (left > 0) {
        if (pos_ == end_) Flush();
        const size_t count = std::min(left, static_cast<size_t>(end_ - pos_));
        std::fill_n(pos_, count, ' ');
        pos_ += count;
        left -= count;
    }
}
