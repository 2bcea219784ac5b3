#pragma once
// The line and field grammar shared by every guidance data file: 8-bit text in the
// device's code page, lines ended by CR LF, fields separated by ";", "#" and ";" lines
// and empty lines as comments, and the marker "EOF" for the end of a file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/guidance/Forward.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/pointers/RefCntPtr.h"

class IDataFile;

// Makes the unopened file object for one kind of open: plain file or archive entry.
using DataFileFactory = std::function<std::unique_ptr<IDataFile>(DataFileKind)>;
// Win32File for plain files, SfsFile for archive entries.
DataFileFactory DefaultDataFileFactory();

inline constexpr const char* kEndOfDataFile = "EOF";

// The path first as a plain file, then as an entry of a mounted archive; empty when
// neither opens (nothing recorded).
quor::RefCntPtr<IDataFile> TryOpenDataFile(const DataFileFactory& factory, const std::wstring& path);
// directory + name as TryOpenDataFile; error 10 with the full path when neither opens.
quor::RefCntPtr<IDataFile> OpenDataFile(const DataFileFactory& factory, const std::wstring& directory,
                                        const wchar_t* name);

// Reads the lines of one open file through a buffer: the same lines as byte-by-byte reads.
class DataFileLineReader {
public:
    explicit DataFileLineReader(quor::RefCntPtr<IDataFile> file);

    // The next line without its CR LF and with TABs dropped; "EOF" at the end of the file
    // (a last line without CR LF is dropped); empty for an empty reference.
    std::string ReadRawLine();
    // The next line that is not empty and begins with neither "#" nor ";", or "EOF".
    std::string ReadContentLine();

private:
    // False at the end of the file.
    bool NextByte(uint8_t& byte);

    quor::RefCntPtr<IDataFile> file_;
    std::vector<uint8_t> buffer_;
    size_t position_ = 0;
    size_t filled_ = 0;
    size_t crAt_ = SIZE_MAX;  // the buffer's next CR at or after position_, or filled_
    bool ended_ = false;
};

// The fields of one line, one after the other; empty fields past the line's end.
class FieldSplitter {
public:
    FieldSplitter(const std::string& line, char separator = ';');
    std::string Next();
    std::string_view NextView();
    // The next field as a wide text, converted up to its first zero byte.
    std::wstring NextWide();
    void Skip(int64_t count);

private:
    const std::string& line_;
    char separator_;
    size_t position_ = 0;
};

// Adds "key;text..." lines to the map, the text taken from the field after `column`
// further fields; keys already present keep their text. Always true.
bool ParseKeyValueTable(DataFileLineReader& reader, GuidanceTextMap& map, int column);
