#include "foundation/xml/XmlOutput.h"

#include <algorithm>

#include "platform/text/TextConvert.h"

namespace {
// Small enough to come from the heap's free lists again at the next print.
constexpr size_t kOutputBlockSize = 64 * 1024;
}  // namespace

void XmlOutput::NextBlock() {
    // A character that did not fit whole leaves the block a few bytes short.
    if (!blocks_.empty()) blocks_.back().size = static_cast<size_t>(pos_ - blocks_.back().bytes.get());
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(kOutputBlockSize), 0});
    pos_ = blocks_.back().bytes.get();
    end_ = pos_ + kOutputBlockSize;
}

void XmlOutput::Flush() {
    if (utf8_ == nullptr || blocks_.empty()) return;
    blocks_.back().size = static_cast<size_t>(pos_ - blocks_.back().bytes.get());
    size_t total = utf8_->size();
    for (const Block& block : blocks_) total += block.size;
    utf8_->reserve(total);
    for (const Block& block : blocks_) utf8_->append(block.bytes.get(), block.size);
    blocks_.clear();
    pos_ = end_ = nullptr;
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
        NextBlock();
    }
}

void XmlOutput::Indent(int depth) {
    constexpr std::wstring_view kIndentUnit = L"    ";
    if (wide_ != nullptr) {
        for (int i = 0; i < depth; ++i) wide_->append(kIndentUnit);
        return;
    }
    for (size_t left = depth > 0 ? static_cast<size_t>(depth) * kIndentUnit.size() : 0; left > 0;) {
        if (pos_ == end_) NextBlock();
        const size_t count = std::min(left, static_cast<size_t>(end_ - pos_));
        std::fill_n(pos_, count, ' ');
        pos_ += count;
        left -= count;
    }
}
