#pragma once
// The trip text file as an Excel 97 workbook: one worksheet "Tabelle1" whose rows are the
// file's non-empty lines and whose text cells are their tab-separated fields, in a
// compound document's "Workbook" stream. The global records come from fixed templates.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::ole {
class IStorage;
class IStream;
}  // namespace platform::ole

enum class WorkbookExportStatus {
    kFailed,
    kComplete,
    kRowsCut,  // a complete workbook, but a limit left rows of the text out
};

// Fails for a missing or unreadable text file, a COM or storage failure, or a text
// without rows; an existing workbook makes it fail too (the document is created new).
[[nodiscard]] bool ExportTextToWorkbook(const std::wstring& textPath, const std::wstring& workbookPath,
                                        WorkbookExportStatus* status = nullptr);

namespace workbook {

inline constexpr uint16_t kSeparator = 9;
inline constexpr uint32_t kMaxRows = 65407;         // rows stay below it
inline constexpr uint32_t kMaxStringBudget = 30719;  // string bytes + 3 per string stay below it
inline constexpr size_t kMaxRecordData = 8224;      // BIFF8: longer records continue

// Distinct cell texts and their indexes in ascending order of the 16-bit units.
using CellSet = std::map<std::u16string, uint32_t>;

// Buffers the bytes for the stream; a failed write sticks.
class StreamWriter {
public:
    StreamWriter(platform::ole::IStream* stream, platform::ole::IStorage* storage);
    ~StreamWriter();
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    void Write(const void* data, size_t count);
    // Flushes, then commits the stream and the storage.
    bool Commit();
    bool Ok() const { return ok_; }

private:
    bool Flush();
    platform::ole::IStream* stream_;
    platform::ole::IStorage* storage_;
    std::vector<uint8_t> buffer_;
    bool ok_ = true;
};

struct CollectedCells {
    CellSet cells;
    uint32_t totalCells = 0;
    uint32_t stringBytes = 0;  // of the distinct strings, as stored
    uint32_t widestRow = 0;
    bool rowsCut = false;
    bool readFailed = false;
};

// The bytes a string takes in the table, header excluded: one per unit, two when a unit
// is above 255 (the string is then stored as UTF-16LE).
uint32_t SharedStringBytes(const std::u16string& text);
// Splits at the separator: two in a row give an empty field, a trailing one none.
std::vector<std::u16string> SplitFields(const std::u16string& line, char16_t separator);

// The first pass; the number of rows taken.
uint32_t CollectCellStrings(const std::wstring& textPath, char16_t separator, CollectedCells& out);
struct SharedStringRecords {
    std::vector<uint8_t> bytes;         // the SST record and its CONTINUE records
    std::vector<size_t> commitPoints;   // offsets after every 500th string
};

// Assigns the indexes in ascending order.
SharedStringRecords BuildSharedStrings(CellSet& cells, uint32_t totalCells);
// Commits the stream and the storage after every 500th string.
void WriteSharedStrings(const SharedStringRecords& records, StreamWriter& stream);
// The second pass; the number of rows written.
uint32_t WriteCellRecords(const std::wstring& textPath, char16_t separator, const CellSet& cells, uint32_t rows,
                          StreamWriter& stream);
// Records 1 to 38; the rows written (0: failure).
uint32_t WriteWorkbookStream(const std::wstring& textPath, StreamWriter& stream, bool* rowsCut = nullptr);

size_t WriteHexRecord(const char* type, const char* data, StreamWriter& stream);
size_t WriteHexBytes(const char* text, StreamWriter& stream);
void WriteUInt16(uint16_t value, StreamWriter& stream);
void WriteUInt32(uint32_t value, StreamWriter& stream);
// Two digits per byte; the templates hold only valid digits.
std::vector<uint8_t> HexTextToBytes(const char* text);
bool FileExists(const std::wstring& path);

}  // namespace workbook
