/*
 * Turns a text file of separated fields into a BIFF8 workbook inside an OLE compound document.
 * ExportTextToWorkbook opens the COM objects and hands a StreamWriter to WriteWorkbookStream,
 * which reads the text twice: the first pass gathers the distinct cell strings, the second writes
 * one record per cell that refers to its string by index. Two passes are needed because the string
 * table precedes the cells in the stream and the sheet's offset depends on the table's size. The
 * CellSet links the passes, so both must split lines and skip empty ones alike.
 */
#include "navcore/logbook/WorkbookExport.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/errors/CGUITrace.h"
#include "navcore/logbook/TripTextFile.h"
#include "platform/files/File.h"
#include "platform/ole/Ole.h"

namespace workbook {

namespace {

namespace ole = platform::ole;

constexpr size_t kWriteBuffer = 64 * 1024;
constexpr uint32_t kStringsPerCommit = 500;
constexpr uint32_t kRowsPerCommit = 256;
// Zero-based index into the sixteen cell formats of kGlobals, so 15 is the last one, kXfCell.
constexpr uint16_t kCellFormat = 15;
constexpr uint32_t kMaxCells = 0xFFFFFFFFu;
constexpr uint16_t kTypeSst = 0x00FC;
constexpr uint16_t kTypeContinue = 0x003C;
constexpr uint16_t kTypeBoundSheet = 0x0085;
constexpr uint16_t kTypeIndex = 0x020B;
constexpr uint16_t kTypeDimensions = 0x0200;
constexpr uint16_t kTypeLabelSst = 0x00FD;
// Record header plus data: a 4-byte sheet offset and the 12 bytes of kSheetNameAndFlags. A sheet
// name of another length changes this size and the 16 written in WriteWorkbookStream.
constexpr size_t kBoundSheetSize = 4 + 16;
constexpr size_t kEofSize = 4;
constexpr const wchar_t* kStreamName = L"Workbook";

// Both texts are in file order, low byte first, so type "0A00" is record 0x000A. WriteHexRecord
// derives the length field from data.
struct HexRecord {
    const char* type;
    const char* data;
};

// Records 1 to 29: workbook BOF, WINDOW1, five fonts, sixteen cell formats, six styles.
constexpr const char* kFont = "C8000000FF7F90010000000000FD050141007200690061006C00";
constexpr const char* kXfStyle0 = "00000000F5FF200000000000000000000000C020";
constexpr const char* kXfStyle1 = "01000000F5FF200000F40000000000000000C020";
constexpr const char* kXfStyle2 = "02000000F5FF200000F40000000000000000C020";
constexpr const char* kXfStyle = "00000000F5FF200000F40000000000000000C020";
constexpr const char* kXfCell = "000000000100200000000000000000000000C020";
constexpr HexRecord kGlobals[] = {
    {"0908", "00060500D318CD07C1C0000006030000"},
    {"3D00", "80015400EC2E0C2738000000000001005802"},
    {"3100", kFont}, {"3100", kFont}, {"3100", kFont}, {"3100", kFont}, {"3100", kFont},
    {"E000", kXfStyle0},
    {"E000", kXfStyle1}, {"E000", kXfStyle1},
    {"E000", kXfStyle2}, {"E000", kXfStyle2},
    {"E000", kXfStyle}, {"E000", kXfStyle}, {"E000", kXfStyle}, {"E000", kXfStyle}, {"E000", kXfStyle},
    {"E000", kXfStyle}, {"E000", kXfStyle}, {"E000", kXfStyle}, {"E000", kXfStyle}, {"E000", kXfStyle},
    {"E000", kXfCell},
    {"9302", "108000FF"}, {"9302", "118006FF"}, {"9302", "128005FF"},
    {"9302", "008000FF"}, {"9302", "138004FF"}, {"9302", "148007FF"},
};
constexpr const char* kSheetNameAndFlags = "00000800546162656C6C6531";  // visible worksheet "Tabelle1"
constexpr HexRecord kEof = {"0A00", ""};
constexpr HexRecord kSheetBof = {"0908", "00061000D318CD07C1C0000006030000"};
constexpr HexRecord kWindow2 = {"3E02", "B60600000000400000000000000000000000"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void WriteRecordHeader(uint16_t type, uint16_t length, StreamWriter& stream) {
    WriteUInt16(type, stream);
    WriteUInt16(length, stream);
}

bool IsWide(const std::u16string& text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
}

// Builds records of at most kMaxRecordData data bytes, continuing in CONTINUE records.
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<uint8_t>& out) : out_(out) {}
    void Begin(uint16_t type) {
        // Kept as an offset, not a pointer, because out_ may reallocate while the record grows.
        // The length stays 0 until Finish.
        start_ = out_.size();
        Put16(out_, type);
        Put16(out_, 0);
    }
    void Finish() {
        const size_t length = out_.size() - start_ - 4;
        out_[start_ + 2] = static_cast<uint8_t>(length);
        out_[start_ + 3] = static_cast<uint8_t>(length >> 8);
    }
    void Continue() {
        Finish();
        Begin(kTypeContinue);
    }
    // Counts data bytes without the 4-byte header. The result is unsigned and would wrap if a
    // record outgrew the limit, so code that appends must check the room first.
    size_t Room() const { return kMaxRecordData - (out_.size() - start_ - 4); }

private:
    std::vector<uint8_t>& out_;
    size_t start_ = 0;
};

}  // namespace

// Both pointers are borrowed: the destructor neither releases them nor flushes, so whoever creates
// the writer must call Commit before it goes, or the buffered bytes are lost.
StreamWriter::StreamWriter(ole::IStream* stream, ole::IStorage* storage) : stream_(stream), storage_(storage) {
    buffer_.reserve(kWriteBuffer);
}

StreamWriter::~StreamWriter() = default;

void StreamWriter::Write(const void* data, size_t count) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // A full buffer is flushed at once, so there is room on entry and the loop ends. 100,000 bytes
    // into an empty buffer send 65,536 to the stream and leave 34,464 waiting.
    while (count > 0) {
        const size_t n = std::min(count, kWriteBuffer - buffer_.size());
        buffer_.insert(buffer_.end(), bytes, bytes + n);
        bytes += n;
        count -= n;
        if (buffer_.size() == kWriteBuffer) Flush();
    }
}

bool StreamWriter::Flush() {
    if (buffer_.empty()) return ok_;
    uint32_t written = 0;
    // A short write is a failure too. After the first failure nothing more reaches the stream, but
    // the buffer is still emptied, so callers can go on writing without it growing.
    if (ok_ && (!ole::Succeeded(stream_->Write(buffer_.data(), static_cast<uint32_t>(buffer_.size()), &written)) ||
                written != buffer_.size())) {
        ok_ = false;
    }
    buffer_.clear();
    return ok_;
}

bool StreamWriter::Commit() {
    if (!Flush()) return false;
    // The document is opened in transacted mode, so its contents reach the file with the storage's
    // commit. After a failed flush neither commit is tried.
    if (!ole::Succeeded(stream_->Commit(ole::kStgcDefault)) || !ole::Succeeded(storage_->Commit(ole::kStgcDefault))) {
        ok_ = false;
    }
    return ok_;
}

std::vector<uint8_t> HexTextToBytes(const char* text) {
    std::vector<uint8_t> bytes;
    const size_t length = std::strlen(text);
    bytes.reserve(length / 2);
    for (size_t i = 0; i + 1 < length; i += 2) {
        bytes.push_back(static_cast<uint8_t>(HexDigit(text[i]) << 4 | HexDigit(text[i + 1])));
    }
    return bytes;
}

size_t WriteHexBytes(const char* text, StreamWriter& stream) {
    const std::vector<uint8_t> bytes = HexTextToBytes(text);
    stream.Write(bytes.data(), bytes.size());
    return bytes.size();
}

size_t WriteHexRecord(const char* type, const char* data, StreamWriter& stream) {
    const std::vector<uint8_t> bytes = HexTextToBytes(data);
    WriteHexBytes(type, stream);
    WriteUInt16(static_cast<uint16_t>(bytes.size()), stream);
    stream.Write(bytes.data(), bytes.size());
    return 4 + bytes.size();
}

void WriteUInt16(uint16_t value, StreamWriter& stream) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    stream.Write(bytes, 2);
}

void WriteUInt32(uint32_t value, StreamWriter& stream) {
    WriteUInt16(static_cast<uint16_t>(value), stream);
    WriteUInt16(static_cast<uint16_t>(value >> 16), stream);
}

bool FileExists(const std::wstring& path) { return platform::FileExists(path); }

uint32_t SharedStringBytes(const std::u16string& text) {
    return static_cast<uint32_t>(text.size() * (IsWide(text) ? 2 : 1));
}

std::vector<std::u16string> SplitFields(const std::u16string& line, char16_t separator) {
    std::vector<std::u16string> fields;
    size_t start = 0;
    for (;;) {
        const size_t at = line.find(separator, start);
        if (at == std::u16string::npos) {
            // Only an empty line arrives here with start at its end; it gives one empty field, so
            // the result has at least one entry. With a comma as separator "a,,b" gives "a", ""
            // and "b".
            if (start < line.size() || fields.empty()) fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
        if (start == line.size()) return fields;  // a trailing separator adds nothing
    }
}

uint32_t CollectCellStrings(const std::wstring& textPath, char16_t separator, CollectedCells& out) {
    out = CollectedCells{};
    TripTextReader reader;
    if (!reader.Open(textPath)) {
        out.readFailed = true;
        return 0;
    }
    uint32_t rows = 0;
    uint32_t budget = 0;
    std::u16string line;
    for (;;) {
        // Tested before a row is read, so a row that starts within the budget is taken whole. Rows
        // stop at 65,406, where rows + 1 reaches kMaxRows; row numbers thus fit the cell record's
        // 16-bit field.
        const bool limited = rows + 1 >= kMaxRows || budget >= kMaxStringBudget || out.totalCells == kMaxCells;
        if (limited) {
            // Rows left out only matter when a non-empty line remains.
            while (reader.ReadLine(line)) {
                if (!line.empty()) {
                    out.rowsCut = true;
                    break;
                }
            }
            break;
        }
        if (!reader.ReadLine(line)) break;
        if (line.empty()) continue;
        ++rows;
        const std::vector<std::u16string> fields = SplitFields(line, separator);
        out.widestRow = std::max(out.widestRow, static_cast<uint32_t>(fields.size()));
        for (const std::u16string& field : fields) {
            if (out.totalCells == kMaxCells) break;
            ++out.totalCells;
            // A repeated text raises totalCells but costs no budget. A new "Ort" costs 6: three
            // one-byte characters plus 3 for its header. The index 0 is a placeholder until
            // BuildSharedStrings sets it.
            if (out.cells.emplace(field, 0).second) {
                out.stringBytes += SharedStringBytes(field);
                budget += SharedStringBytes(field) + 3;
            }
        }
    }
    if (reader.Failed()) out.readFailed = true;
    return rows;
}

// Builds the whole table in memory, since its size is needed for the sheet's offset before it is
// written. Indexes follow the map's order: of "B" and "A", "A" gets 0 and "B" gets 1.
// WriteCellRecords looks them up in the same map, so it must not change afterwards.
SharedStringRecords BuildSharedStrings(CellSet& cells, uint32_t totalCells) {
    SharedStringRecords result;
    std::vector<uint8_t>& out = result.bytes;
    RecordBuilder record(out);
    record.Begin(kTypeSst);
    Put32(out, totalCells);
    Put32(out, static_cast<uint32_t>(cells.size()));
    uint32_t index = 0;
    for (auto& [text, stringIndex] : cells) {
        stringIndex = index++;
        const bool wide = IsWide(text);
        const size_t unit = wide ? 2 : 1;
        // The string's header and its first character stay in one record.
        if (record.Room() < 3 + (text.empty() ? 0 : unit)) record.Continue();
        Put16(out, static_cast<uint32_t>(text.size()));
        out.push_back(wide ? 1 : 0);
        size_t done = 0;
        while (done < text.size()) {
            if (record.Room() < unit) {
                record.Continue();
                out.push_back(wide ? 1 : 0);  // a continued string restates its option byte
            }
            // The division keeps a two-byte character from being split over two records. Example:
            // after the two counts the first record has 8224 - 8 = 8216 bytes left, so a one-byte
            // string of 10,000 characters stored first puts its 3-byte header and 8,213 characters
            // there; the other 1,787 follow in a CONTINUE record after its option byte.
            const size_t n = std::min(text.size() - done, record.Room() / unit);
            for (size_t i = 0; i < n; ++i) {
                const char16_t c = text[done + i];
                if (wide) {
                    Put16(out, c);
                } else {
                    out.push_back(static_cast<uint8_t>(c));
                }
            }
            done += n;
        }
        if (index % kStringsPerCommit == 0) result.commitPoints.push_back(out.size());
    }
    record.Finish();
    return result;
}

void WriteSharedStrings(const SharedStringRecords& records, StreamWriter& stream) {
    const std::vector<uint8_t>& bytes = records.bytes;
    size_t written = 0;
    // The commit's result can be dropped here because a failure stays in the writer and Ok reports
    // it later.
    for (size_t point : records.commitPoints) {
        stream.Write(bytes.data() + written, point - written);
        written = point;
        (void)stream.Commit();
    }
    stream.Write(bytes.data() + written, bytes.size() - written);
}

uint32_t WriteCellRecords(const std::wstring& textPath, char16_t separator, const CellSet& cells, uint32_t rows,
                          StreamWriter& stream) {
    TripTextReader reader;
    if (!reader.Open(textPath)) return 0;
    uint32_t row = 0;
    std::u16string line;
    // The row number rises for non-empty lines only, as in the first pass. Lines beyond rows were
    // not collected, so their strings could be missing from cells.
    while (row < rows && reader.ReadLine(line)) {
        if (line.empty()) continue;
        const std::vector<std::u16string> fields = SplitFields(line, separator);
        for (size_t column = 0; column < fields.size(); ++column) {
            const auto found = cells.find(fields[column]);
            if (found == cells.end()) return row;  // the file changed between the passes
            // Ten data bytes: row, column and format with 2 each, the string index with 4. A third
            // non-empty line with two fields gives two records for row 2, columns 0 and 1.
            WriteRecordHeader(kTypeLabelSst, 10, stream);
            WriteUInt16(static_cast<uint16_t>(row), stream);
            WriteUInt16(static_cast<uint16_t>(column), stream);
            WriteUInt16(kCellFormat, stream);
            WriteUInt32(found->second, stream);
        }
        ++row;
        if (row % kRowsPerCommit == 0) (void)stream.Commit();
    }
    return row;
}

uint32_t WriteWorkbookStream(const std::wstring& textPath, StreamWriter& stream, bool* rowsCut) {
    size_t globalsSize = 0;
    for (const HexRecord& r : kGlobals) globalsSize += WriteHexRecord(r.type, r.data, stream);

    CollectedCells collected;
    const uint32_t rows = CollectCellStrings(textPath, kSeparator, collected);
    if (collected.readFailed || rows == 0 || collected.cells.empty()) return 0;
    if (rowsCut != nullptr) *rowsCut = collected.rowsCut;

    CellSet& cells = collected.cells;
    const SharedStringRecords sst = BuildSharedStrings(cells, collected.totalCells);
    WriteRecordHeader(kTypeBoundSheet, 16, stream);
    // Offset of the sheet's BOF record from the start of the stream, so a record added before the
    // sheet must be added to this sum. Were the globals 600 bytes and the table just "AB" (4 + 8 +
    // 3 + 2 = 17 bytes), it would be 600 + 20 + 17 + 4 = 641.
    WriteUInt32(static_cast<uint32_t>(globalsSize + kBoundSheetSize + sst.bytes.size() + kEofSize), stream);
    WriteHexBytes(kSheetNameAndFlags, stream);
    WriteSharedStrings(sst, stream);
    WriteHexRecord(kEof.type, kEof.data, stream);
    WriteHexRecord(kSheetBof.type, kSheetBof.data, stream);
    WriteRecordHeader(kTypeIndex, 20, stream);
    for (uint32_t v : {0u, 0u, rows + 1, 0u, 0u}) WriteUInt32(v, stream);
    WriteRecordHeader(kTypeDimensions, 14, stream);
    WriteUInt32(0, stream);
    WriteUInt32(rows + 1, stream);
    WriteUInt16(0, stream);
    WriteUInt16(static_cast<uint16_t>(collected.widestRow + 2), stream);
    WriteUInt16(0, stream);
    (void)stream.Commit();

    const uint32_t written = WriteCellRecords(textPath, kSeparator, cells, rows, stream);
    WriteHexRecord(kWindow2.type, kWindow2.data, stream);
    WriteHexRecord(kEof.type, kEof.data, stream);
    (void)stream.Commit();
    return stream.Ok() ? written : 0;
}

}  // namespace workbook

bool ExportTextToWorkbook(const std::wstring& textPath, const std::wstring& workbookPath,
                          WorkbookExportStatus* status) {
    namespace ole = platform::ole;
    if (status != nullptr) *status = WorkbookExportStatus::kFailed;
    if (!workbook::FileExists(textPath)) return false;
    const ole::HRESULT init = ole::CoInitializeEx(nullptr, ole::kCoInitMultithreaded);
    // Goes on only when this call initialised COM for the thread. S_FALSE, for a thread that
    // already has it, ends the export as well but still needs its matching CoUninitialize; a
    // failed call must not be balanced.
    if (init != ole::kS_OK) {
        if (ole::Succeeded(init)) ole::CoUninitialize();  // balances the thread's count
        return false;
    }
    ole::IStorage* storage = nullptr;
    ole::IStream* stream = nullptr;
    uint32_t rows = 0;
    bool rowsCut = false;
    bool committed = false;
    if (ole::Succeeded(ole::StgCreateDocfile(workbookPath.c_str(),
                                             ole::kStgmTransacted | ole::kStgmShareExclusive | ole::kStgmReadWrite,
                                             0, &storage)) &&
        ole::Succeeded(storage->CreateStream(workbook::kStreamName, ole::kStgmShareExclusive | ole::kStgmReadWrite, 0,
                                             0, &stream))) {
        workbook::StreamWriter writer(stream, storage);
        rows = workbook::WriteWorkbookStream(textPath, writer, &rowsCut);
        committed = writer.Commit();
    }
    if (stream != nullptr) stream->Release();
    if (storage != nullptr) storage->Release();
    ole::CoUninitialize();
    if (rows == 0 || !committed) return false;
    // A cut workbook is complete and stays on disk, yet the call returns false; the caller tells
    // this from a failure by the status.
    if (rowsCut) {
        const std::string message = "Logbook export: the workbook holds only the first " + std::to_string(rows) +
                                    " rows of the trip text";
        (void)CGUITrace::GetInstance().LogError("ERROR: ", message.c_str());
        if (status != nullptr) *status = WorkbookExportStatus::kRowsCut;
        return false;
    }
    if (status != nullptr) *status = WorkbookExportStatus::kComplete;
    return true;
}
