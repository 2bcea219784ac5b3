/*
 * Opens a data file, loose or from the archive, and reads it as lines, fields and key-value maps.
 * DataFileLineReader refills a block buffer through NextByte, ReadRawLine cuts the lines out of
 * it, and ReadContentLine passes on those that are neither empty nor comments. The end of the file
 * travels as the marker string kEndOfDataFile, which callers compare with each line before using
 * it. ParseKeyValueTable joins the reader with FieldSplitter to fill a map.
 */
#include "engine/guidance/dataset/DataFileLines.h"

#include <cstdint>
#include <cstring>

#include "engine/guidance/dataset/ReportZiduvavError.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"
#include "foundation/files/IDataFile.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"

namespace {

constexpr size_t kLineReadBlock = 16384;

}  // namespace

DataFileFactory DefaultDataFileFactory() {
    return [](DataFileKind kind) -> std::unique_ptr<IDataFile> {
        if (kind == DataFileKind::Archive) return std::make_unique<SfsFile>();
        return std::make_unique<Win32File>();
    };
}

quor::RefCntPtr<IDataFile> TryOpenDataFile(const DataFileFactory& factory, const std::wstring& path) {
    // A loose file in the folder wins over the archive's entry of the same path.
    for (DataFileKind kind : {DataFileKind::Plain, DataFileKind::Archive}) {
        std::unique_ptr<IDataFile> file = factory(kind);
        if (file && file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
            // Ownership passes to the counted pointer; a file that fails to open is destroyed with
            // its unique_ptr before the next kind is tried.
            return quor::RefCntPtr<IDataFile>(file.release());
        }
    }
    return {};
}

quor::RefCntPtr<IDataFile> OpenDataFile(const DataFileFactory& factory, const std::wstring& directory,
                                        const wchar_t* name) {
    // No separator is added, so directory has to end with its own.
    const std::wstring path = directory + name;
    quor::RefCntPtr<IDataFile> file = TryOpenDataFile(factory, path);
    if (!file) ReportZiduvavError(kZiduvavErrFileOpen, kZiduvavSeverity, path.c_str(), L"", __LINE__);
    return file;
}

DataFileLineReader::DataFileLineReader(quor::RefCntPtr<IDataFile> file) : file_(std::move(file)) {}

bool DataFileLineReader::NextByte(uint8_t& byte) {
    if (position_ == filled_) {
        if (ended_ || !file_) return false;
        if (buffer_.empty()) buffer_.resize(kLineReadBlock);
        filled_ = file_->Read(buffer_.data(), static_cast<uint32_t>(buffer_.size()));
        if (filled_ > buffer_.size()) filled_ = 0;  // a file layer must not claim more than asked
        position_ = 0;
        // The remembered CR position belongs to the old block; SIZE_MAX lies past filled_ and
        // forces a new search.
        crAt_ = SIZE_MAX;
        if (filled_ == 0) {
            ended_ = true;
            return false;
        }
    }
    byte = buffer_[position_++];
    return true;
}

// A line counts once its CR LF has been read, so text after the last pair is not returned. TABs
// are dropped and an LF without a CR is ordinary text.
std::string DataFileLineReader::ReadRawLine() {
    if (!file_) return {};
    std::string line;
    uint8_t byte = 0;
    for (;;) {
        // Plain bytes are taken in runs straight from the buffer.
        if (position_ < filled_) {
            const char* run = reinterpret_cast<const char*>(buffer_.data()) + position_;
            // The next CR is searched once per buffer stretch, so runs of TABs stay linear.
            if (crAt_ < position_ || crAt_ > filled_) {
                const void* cr = std::memchr(run, '\r', filled_ - position_);
                // With no CR left, the end of the block stands in and the run goes up to it.
                crAt_ = cr ? static_cast<size_t>(static_cast<const uint8_t*>(cr) - buffer_.data()) : filled_;
            }
            size_t length = crAt_ - position_;
            if (const void* tab = std::memchr(run, '\t', length)) length = static_cast<const char*>(tab) - run;
            line.append(run, length);
            position_ += length;
        }
        if (!NextByte(byte)) return kEndOfDataFile;
        if (byte == '\t') continue;
        if (byte == '\r') {
            // Going through NextByte lets a CR at the end of one block pair with an LF at the
            // start of the next. A CR without an LF is dropped and the byte after it kept: "a",
            // CR, "b" gives "ab".
            if (!NextByte(byte)) return kEndOfDataFile;
            if (byte == '\n') return line;
        }
        line.push_back(static_cast<char>(byte));
    }
}

std::string DataFileLineReader::ReadContentLine() {
    // Without a file there is nothing but the end.
    if (!file_) return kEndOfDataFile;
    for (;;) {
        std::string line = ReadRawLine();
        if (line == kEndOfDataFile) return line;
        if (!line.empty() && line[0] != '#' && line[0] != ';') return line;
    }
}

FieldSplitter::FieldSplitter(const std::string& line, char separator) : line_(line), separator_(separator) {}

std::string_view FieldSplitter::NextView() {
    if (position_ > line_.size()) return {};
    size_t end = line_.find(separator_, position_);
    if (end == std::string::npos) end = line_.size();
    const std::string_view field(line_.data() + position_, end - position_);
    // One past the end marks the line as used up, so a trailing separator still yields one empty
    // field: "a;b;" split at ";" gives "a", "b" and "".
    position_ = end + 1;
    return field;
}

std::string FieldSplitter::Next() { return std::string(NextView()); }

void FieldSplitter::Skip(int64_t count) {
    // Past the line's end every further field is empty: no need to count on.
    for (int64_t i = 0; i < count && position_ <= line_.size(); ++i) NextView();
}

std::wstring FieldSplitter::NextWide() { return AnsiToWide(NextView()); }

bool ParseKeyValueTable(DataFileLineReader& reader, GuidanceTextMap& map, int column) {
    for (std::string line = reader.ReadContentLine(); line != kEndOfDataFile; line = reader.ReadContentLine()) {
        FieldSplitter fields(line);
        std::wstring key = fields.NextWide();
        // Column 0 is the field right after the key; in "k;a;b" split at ";", column 1 gives "b".
        // A line too short for the column gives an empty value.
        fields.Skip(column);
        // emplace keeps an existing entry, so the first line with a key wins, as does anything
        // already in the map.
        map.emplace(std::move(key), fields.NextWide());
    }
    return true;
}
