/*
 * Turns an exported file into records, strings and cells. ReadWorkbook takes the "Workbook" stream
 * out of the compound file and cuts it into records, then ReadSst reads the string table through
 * SstCursor, and last the cell records look up their texts. The order matters: the table needs its
 * CONTINUE records in place, and the cells need the finished table. A malformed part ends the
 * reading with a reason in error.
 */
#include "tests/navcore/logbook/WorkbookReader.h"

#include "tests/support/CompoundFileReader.h"

namespace logbooktest {

// Low byte first: 34 12 in hex gives 0x1234. at() throws on a record that is too short instead of
// reading past its end.
uint16_t Le16(const std::vector<uint8_t>& data, size_t at) {
    return static_cast<uint16_t>(data.at(at) | (data.at(at + 1) << 8));
}

uint32_t Le32(const std::vector<uint8_t>& data, size_t at) { return Le16(data, at) | (Le16(data, at + 2) << 16); }

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

namespace {

// Walks the SST and its CONTINUE records as one sequence of string bytes.
class SstCursor {
public:
    SstCursor(const std::vector<BiffRecord>& records, size_t first) : records_(records), record_(first) {}
    bool Byte(uint8_t& out) {
        if (!Ensure()) return false;
        out = records_[record_].data[at_++];
        return true;
    }
    // True before the first byte of a record is taken, so after Ensure it tells that the cursor
    // has just moved on.
    bool AtRecordStart() const { return at_ == 0; }
    // Moves to the next record once the current one is used up. The loop also passes over empty
    // CONTINUE records, and a record of another type ends the table.
    bool Ensure() {
        while (at_ >= records_[record_].data.size()) {
            if (record_ + 1 >= records_.size() || records_[record_ + 1].type != 0x003C) return false;
            ++record_;
            at_ = 0;
        }
        return true;
    }

private:
    const std::vector<BiffRecord>& records_;
    size_t record_;
    size_t at_ = 0;
};

bool ReadSst(Workbook& book, size_t sstIndex, std::string& error) {
    SstCursor cursor(book.records, sstIndex);
    uint8_t b[8];
    // Two 32-bit counts lead the table: all uses of strings, then the distinct strings that
    // follow.
    for (uint8_t& x : b)
        if (!cursor.Byte(x)) return error = "SST header", false;
    book.sstTotal = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    const uint32_t count = b[4] | (b[5] << 8) | (b[6] << 16) | (static_cast<uint32_t>(b[7]) << 24);
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t lo, hi, option;
        if (!cursor.Byte(lo) || !cursor.Byte(hi) || !cursor.Byte(option)) return error = "string header", false;
        const size_t length = lo | (hi << 8);
        std::u16string text;
        // Bit 0 of the option byte selects two bytes a character.
        bool wide = option & 1;
        book.options.push_back(option);
        while (text.size() < length) {
            if (!cursor.Ensure()) return error = "string past the table", false;
            // A string cut within its characters resumes behind a new option byte, which may
            // change the width halfway. Ensure has to run first, since it is what steps into the
            // next record.
            if (cursor.AtRecordStart() && !text.empty()) {
                uint8_t again;
                if (!cursor.Byte(again)) return error = "continue option", false;
                wide = again & 1;
            }
            uint8_t c0;
            if (!cursor.Byte(c0)) return error = "characters", false;
            if (wide) {
                uint8_t c1;
                if (!cursor.Byte(c1)) return error = "wide characters", false;
                text.push_back(static_cast<char16_t>(c0 | (c1 << 8)));
            } else {
                text.push_back(c0);
            }
        }
        book.strings.push_back(std::move(text));
    }
    return true;
}

}  // namespace

std::optional<Workbook> ReadWorkbook(const std::vector<uint8_t>& file, std::string& error) {
    testsupport::CompoundFileReader compound;
    if (!compound.Open(file)) {
        error = "compound file: " + compound.Error();
        return std::nullopt;
    }
    const auto stream = compound.ReadStream(u"Workbook");
    if (!stream) {
        error = "no Workbook stream";
        return std::nullopt;
    }
    Workbook book;
    for (size_t at = 0; at < stream->size();) {
        // Comparing with what is left, not adding to at, keeps the subtractions here and below
        // from wrapping.
        if (stream->size() - at < 4) return error = "record header", std::nullopt;
        BiffRecord r;
        r.type = Le16(*stream, at);
        const size_t length = Le16(*stream, at + 2);
        if (stream->size() - at - 4 < length) return error = "record data", std::nullopt;
        r.offset = at;
        r.data.assign(stream->begin() + static_cast<long>(at + 4), stream->begin() + static_cast<long>(at + 4 + length));
        book.records.push_back(std::move(r));
        at += 4 + length;
    }
    // Runs after the whole stream is cut, because a table may go on in records behind its own.
    for (size_t i = 0; i < book.records.size(); ++i) {
        if (book.records[i].type == 0x00FC && !ReadSst(book, i, error)) return std::nullopt;
    }
    for (const BiffRecord& r : book.records) {
        // A cell record holds its row at 0, its column at 2 and its string index at 6.
        if (r.type != 0x00FD) continue;
        const uint32_t index = Le32(r.data, 6);
        if (index >= book.strings.size()) return error = "cell index", std::nullopt;
        book.cells[{Le16(r.data, 0), Le16(r.data, 2)}] = book.strings[index];
    }
    return book;
}

}  // namespace logbooktest
