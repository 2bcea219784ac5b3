/*
 * Lays out a count, a table of offsets and lengths, and the texts behind it. The Add and State
 * calls only record what is wanted, and Build computes the true layout and swaps in the stated
 * values.
 */
#include "tests/support/writers/LocalisedTextFileWriter.h"

#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

LocalisedTextFileWriter& LocalisedTextFileWriter::Add(const std::string& utf8) {
    texts_.push_back(utf8);
    return *this;
}

LocalisedTextFileWriter& LocalisedTextFileWriter::StateCount(int32_t count) {
    count_ = count;
    return *this;
}

LocalisedTextFileWriter& LocalisedTextFileWriter::StateRow(int32_t n, int32_t offset, int32_t length) {
    // Checked against the texts added so far, so a row can be stated only after its text. Stating
    // a row again replaces the earlier values.
    if (n < 1 || static_cast<size_t>(n) > texts_.size()) throw std::invalid_argument("no text of that number");
    rows_[n] = {offset, length};
    return *this;
}

LocalisedTextFileWriter& LocalisedTextFileWriter::CutTo(size_t size) {
    cut_ = size;
    return *this;
}

std::vector<uint8_t> LocalisedTextFileWriter::Build() const {
    constexpr size_t kCountBytes = 4;
    constexpr size_t kRowBytes = 8;
    ByteWriter out;
    out.I32(count_.value_or(static_cast<int32_t>(texts_.size())));
    // Sized by the real number of texts, whatever count is stated. Texts "ab" and "cde" get rows
    // (20, 2) and (22, 3).
    size_t offset = kCountBytes + kRowBytes * texts_.size();
    for (size_t i = 0; i < texts_.size(); ++i) {
        const auto n = static_cast<int32_t>(i + 1);
        const auto stated = rows_.find(n);
        if (stated != rows_.end()) {
            out.I32(stated->second.first).I32(stated->second.second);
        } else {
            out.I32(static_cast<int32_t>(offset)).I32(static_cast<int32_t>(texts_[i].size()));
        }
        // Advances by the true size even after a stated row, so the other rows stay right.
        offset += texts_[i].size();
    }
    for (const std::string& text : texts_) out.Str(text);
    std::vector<uint8_t> bytes = out.Data();
    if (cut_ && *cut_ < bytes.size()) bytes.resize(*cut_);
    return bytes;
}

}  // namespace testsupport
