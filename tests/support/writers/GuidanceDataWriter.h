#pragma once
// Writes the guidance data files, byte-exact: Windows-1252 text, lines ended by CR LF,
// fields joined by ";". The same files go loose into a folder or into "Ziduvav.sfs".
// Deterministic; needs no GoogleTest (the benchmark and demo-data tools use it).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class GuidanceDataWriter {
public:
    using Fields = std::vector<std::string>;

    // A small complete data set: version, properties, the three phrase tables in two
    // languages, SOD, street directions and a decision table.
    static GuidanceDataWriter Sample();

    // Starts the file when it is new.
    GuidanceDataWriter& AddFields(const std::string& file, const Fields& fields);
    // The line's bytes as given, then CR LF.
    GuidanceDataWriter& AddLine(const std::string& file, const std::string& line);
    // The file's last line keeps no line end.
    GuidanceDataWriter& LeaveLastLineOpen(const std::string& file);
    GuidanceDataWriter& SetFile(const std::string& file, const std::string& bytes);
    GuidanceDataWriter& Remove(const std::string& file);

    // `rows` key/value lines of `columns` text columns, e.g. "Key17;text 17 in 0;...".
    GuidanceDataWriter& AddGeneratedTable(const std::string& file, size_t rows, size_t columns,
                                          const std::string& keyPrefix = "Key");

    // Name to bytes.
    std::map<std::string, std::string> Files() const;
    std::string Bytes(const std::string& file) const;
    // The files in an SFS archive (raw blocks).
    std::vector<uint8_t> BuildArchive() const;

private:
    std::map<std::string, std::string> files_;
    std::set<std::string> open_;
};
