#include "foundation/xml/XmlOutput.h"

#include <algorithm>

#include "platform/text/TextConvert.h"

void XmlOutput::Flush() {
    if (utf8_ == nullptr || pos_ == buffer_) return;
    utf8_->append(buffer_, pos_);
    pos_ = buffer_;
}

void XmlOutput::PutOne(wchar_t c) {
    if (wide_ != nullptr) {
        wide_->push_back(c);
    } else {
        PutUtf8(std::wstring_view(&c, 1));
    }
}

void XmlOutput::PutUtf8(std::wstring_view text) {
    for (;;) {
        text.remove_prefix(platform::EncodeUtf8Into(text, pos_, end_));
        if (text.empty()) return;
        Flush();
    }
}

void XmlOutput::Indent(int depth) {
    constexpr std::wstring_view kIndentUnit = L"    ";
    if (wide_ != nullptr) {
        for (int i = 0; i < depth; ++i) wide_->append(kIndentUnit);
        return;
    }
    for (size_t left = depth > 0 ? static_cast<size_t>(depth) * kIndentUnit.size() : 0; left > 0;) {
        if (pos_ == end_) Flush();
        const size_t count = std::min(left, static_cast<size_t>(end_ - pos_));
        std::fill_n(pos_, count, ' ');
        pos_ += count;
        left -= count;
    }
}
