/*
 * Collects named text files in memory and hands them out as bytes: singly, as a map or packed into
 * one archive. The adding methods return the writer, so calls chain, and they change the stored
 * text at once; an open last line is only noted by name and applied when the bytes are read. Files
 * and BuildArchive both go through Bytes, so loose and archived files start from the same content.
 */
#include "tests/support/writers/GuidanceDataWriter.h"

#include "tests/support/writers/SfsArchiveWriter.h"

GuidanceDataWriter GuidanceDataWriter::Sample() {
    GuidanceDataWriter w;
    w.AddLine("Version.txt", "6.2.16");
    w.AddLine("General.properties", "# general settings")
        .AddFields("General.properties", {"Crossings", "7"})
        .AddFields("General.properties", {"MaxDist", "3000"});
    w.AddFields("SOA.csv", {"TurnLeft", "[Links]", "[Left]"}).AddFields("SOA.csv", {"TurnRight", "[Rechts]", "[Right]"});
    w.AddFields("SpokenDistances.csv", {"200m", "[200] [Meter]", "[200] [metres]"});
    w.AddFields("RouteNumbers.csv", {"A", "[Autobahn]", "[Motorway]"});
    w.AddFields("SOD.csv", {"Stage1", "2000", "1500"});
    w.AddFields("StreetDirection_TTS.csv", {"Str.", "Strasse", "St.", "Street"});
    w.AddFields("DecisionTables.csv", {"Module", "T_Street"})
        .AddFields("DecisionTables.csv", {"Condition", "Relative_Direction_Of_TS"})
        .AddFields("DecisionTables.csv", {"Value", "Left", "TurnLeft"})
        .AddFields("DecisionTables.csv", {"Value", "Right", "TurnRight"});
    return w;
}

// Nothing is quoted: {"A", "B"} becomes A;B, and a field that itself holds ";" reads back as two.
// No fields give an empty line.
GuidanceDataWriter& GuidanceDataWriter::AddFields(const std::string& file, const Fields& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + fields[i];
    return AddLine(file, line);
}

GuidanceDataWriter& GuidanceDataWriter::AddLine(const std::string& file, const std::string& line) {
    files_[file] += line + "\r\n";
    return *this;
}

GuidanceDataWriter& GuidanceDataWriter::LeaveLastLineOpen(const std::string& file) {
    // Only the name is kept, so the call may come before or after the lines it concerns, and it
    // still holds after Remove or SetFile.
    open_.insert(file);
    return *this;
}

GuidanceDataWriter& GuidanceDataWriter::SetFile(const std::string& file, const std::string& bytes) {
    files_[file] = bytes;
    return *this;
}

GuidanceDataWriter& GuidanceDataWriter::Remove(const std::string& file) {
    files_.erase(file);
    return *this;
}

GuidanceDataWriter& GuidanceDataWriter::AddGeneratedTable(const std::string& file, size_t rows, size_t columns,
                                                          const std::string& keyPrefix) {
    for (size_t r = 0; r < rows; ++r) {
        Fields fields{keyPrefix + std::to_string(r)};
        for (size_t c = 0; c < columns; ++c) {
            // The phrase number wraps at 97, so row 100 repeats Phrase3. \xE4 is one Windows-1252
            // byte that is not valid UTF-8 on its own.
            fields.push_back("[Phrase" + std::to_string(r % 97) + "] [Wort" + std::to_string(c) + "] \xE4");
        }
        AddFields(file, fields);
    }
    return *this;
}

std::map<std::string, std::string> GuidanceDataWriter::Files() const {
    std::map<std::string, std::string> out;
    for (const auto& [name, bytes] : files_) out[name] = Bytes(name);
    return out;
}

std::string GuidanceDataWriter::Bytes(const std::string& file) const {
    const auto found = files_.find(file);
    if (found == files_.end()) return {};
    std::string bytes = found->second;
    // The size test comes first because size() - 2 would wrap on shorter content. At most one CR
    // LF is cut.
    if (open_.count(file) && bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0) {
        bytes.resize(bytes.size() - 2);
    }
    return bytes;
}

std::vector<uint8_t> GuidanceDataWriter::BuildArchive() const {
    SfsArchiveWriter archive;
    for (const auto& [name, bytes] : Files()) archive.AddFile(name, bytes);
    return archive.Build();
}
