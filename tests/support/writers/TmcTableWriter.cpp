/*
 * Collects the text of each table entry line by line and packs the entries into two archives on
 * request. The typed helpers turn their arguments into one record with Join and pass it to Line,
 * the only place where text is added. Lines therefore stand in the order of the calls, and the
 * archive methods can be called repeatedly, as they change nothing.
 */
#include "tests/support/writers/TmcTableWriter.h"

#include "tests/support/writers/SfsArchiveWriter.h"

namespace testsupport {

namespace {

std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    // Empty fields keep their place: "1", "" and "3" give "1;;3". Nothing is escaped, so a ";"
    // inside a name starts another field.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) line += ';';
        line += fields[i];
    }
    return line;
}

}  // namespace

TmcTableWriter& TmcTableWriter::Line(const std::string& entry, const std::string& line) {
    // The first line for an entry creates it. Any name is accepted, but only the names listed in
    // the two archive methods reach an archive.
    texts_[entry] += line + "\n";
    return *this;
}

TmcTableWriter& TmcTableWriter::Omit(const std::string& entry) {
    // The text is kept, so EntryText still returns it; adding lines later does not bring the entry
    // back into the archive.
    omitted_[entry] = true;
    return *this;
}

TmcTableWriter& TmcTableWriter::Table(int cc, int ltn, int country, const std::string& vehicleCode,
                                      const std::string& name) {
    return Line("Tables.txt", Join({std::to_string(cc), std::to_string(ltn), std::to_string(country), vehicleCode, name}));
}

TmcTableWriter& TmcTableWriter::Road(int cc, int ltn, int code, int roadClass, const std::string& number,
                                     const std::string& firstEnd, const std::string& secondEnd) {
    return Line("Roads.txt", Join({std::to_string(cc), std::to_string(ltn), std::to_string(code),
                                   std::to_string(roadClass), number, firstEnd, secondEnd}));
}

std::string TmcTableWriter::FormatLinks(const Links& links) {
    std::string text;
    for (const auto& [id, dir] : links) {
        // Two links {5, 0} and {7, 1} become "5/0|7/1"; no links give an empty field.
        if (!text.empty()) text += '|';
        text += std::to_string(id) + "/" + std::to_string(dir);
    }
    return text;
}

std::string TmcTableWriter::FormatPoint(const Point& p) {
    // The link fields come last, so a point without links ends in ";;" after its latitude.
    return Join({std::to_string(p.cc), std::to_string(p.ltn), std::to_string(p.code), std::to_string(p.road), p.name,
                 p.area, std::to_string(p.positive), std::to_string(p.negative), std::to_string(p.lon),
                 std::to_string(p.lat), FormatLinks(p.positiveLinks), FormatLinks(p.negativeLinks)});
}

std::string TmcTableWriter::FormatEvent(const Event& e) {
    // The character codes are made into one-letter strings, because to_string would write 'J' as
    // the number 74.
    return Join({std::to_string(e.code), std::to_string(e.updateClass), std::string(1, e.category),
                 std::to_string(e.directions), std::string(1, e.urgency), std::string(1, e.durationType),
                 std::to_string(e.quantifierType), e.cancel ? "1" : "0", e.avoid ? "1" : "0", std::to_string(e.block),
                 std::to_string(e.speedLow), std::to_string(e.speedHigh), e.icon, e.text, e.quantifiedText});
}

TmcTableWriter& TmcTableWriter::AddPoint(const Point& point) { return Line("Points.txt", FormatPoint(point)); }

TmcTableWriter& TmcTableWriter::AddEvent(const Event& event) { return Line("Events.txt", FormatEvent(event)); }

TmcTableWriter& TmcTableWriter::Phrase(const std::string& key, const std::string& text) {
    return Line("Phrases.txt", key + ";" + text);
}

TmcTableWriter& TmcTableWriter::Supplementary(int code, const std::string& text) {
    return Line("Supplementary.txt", std::to_string(code) + ";" + text);
}

std::string TmcTableWriter::EntryText(const std::string& entry) const {
    // Uses find because operator[] would add the entry and cannot be called in a const method.
    const auto it = texts_.find(entry);
    return it == texts_.end() ? std::string() : it->second;
}

std::vector<uint8_t> TmcTableWriter::Archive(const std::vector<std::string>& entries) const {
    SfsArchiveWriter writer;
    for (const std::string& entry : entries) {
        // Only Omit leaves an entry out. One that never got a line is still added, with empty
        // text.
        if (omitted_.count(entry) != 0) continue;
        writer.AddFile(entry, EntryText(entry));
    }
    return writer.Build();
}

std::vector<uint8_t> TmcTableWriter::LocationArchive() const {
    return Archive({"Tables.txt", "Roads.txt", "Points.txt"});
}

std::vector<uint8_t> TmcTableWriter::EventArchive() const {
    return Archive({"Events.txt", "Phrases.txt", "Supplementary.txt"});
}

}  // namespace testsupport
