#pragma once
// The text sources of the guidance data: UTF-8 files of ";"-separated records, one a line,
// "#" comments. Every record keeps its file and line for the "file:line: message" errors.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace guidancetool {

// The reader's line buffer: a longer output line would be split by the device.
inline constexpr size_t kMaxOutputLine = 16384;

struct SourceRecord {
    std::string file;  // as shown in errors, relative to the source folder
    size_t line = 0;
    std::vector<std::string> fields;  // Windows-1252 bytes
    std::string At() const { return file + ":" + std::to_string(line); }
};

// Collects "file:line: message" faults; the build fails when there is any.
class Faults {
public:
    void Add(const std::string& where, const std::string& message) { list_.push_back(where + ": " + message); }
    void Add(const SourceRecord& r, const std::string& message) { Add(r.At(), message); }
    // A message that names its own place.
    void AddPlaced(const std::string& text) { list_.push_back(text); }
    const std::vector<std::string>& List() const { return list_; }
    bool Empty() const { return list_.empty(); }

private:
    std::vector<std::string> list_;
};

// The voice-language columns of the tables, by source file name ("english" is column 1).
inline constexpr const char* kVoiceNames[] = {
    "german",     "english",  "spanish", "french",   "italian",    "dutch",     "danish",    "swedish",
    "usenglish",  "greek",    "usspanish", "turkish", "czech",     "finnish",   "norwegian", "portuguese",
    "flemish",    "polish",   "hungarian", "russian", "brazilian", "canadianfr",
};
inline constexpr int kVoiceCount = sizeof(kVoiceNames) / sizeof(kVoiceNames[0]);
inline constexpr int kEnglishColumn = 1;
// -1 for a name no column has.
int VoiceColumn(const std::string& name);

// The records of one source file (`root`/`name`), each with at least `minFields` fields;
// lines outside Windows-1252, short lines and (with unique keys) repeated first fields
// are faults. A missing file gives no records and, when `required`, a fault.
std::vector<SourceRecord> ReadRecords(const std::string& root, const std::string& name, size_t minFields,
                                      bool uniqueKeys, bool required, Faults& faults);

}  // namespace guidancetool
