#pragma once
// Writes the traffic table archives: "EUC2SFN.SFS" (Tables.txt, Roads.txt, Points.txt)
// and "Events_<Lng>.SFS" (Events.txt, Phrases.txt, Supplementary.txt): UTF-8 text
// entries, ";" between fields, one record per line, through the SFS archive writer.
// Typed helpers write the fields in table order; Line adds any text (broken lines too).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class TmcTableWriter {
public:
    using Links = std::vector<std::pair<uint32_t, uint32_t>>;  // link id, direction

    struct Point {
        int cc = 0;
        int ltn = 0;
        int code = 0;
        int road = 0;
        std::string name;
        std::string area;
        int positive = 0;
        int negative = 0;
        int64_t lon = 0;  // millionths of a degree
        int64_t lat = 0;
        Links positiveLinks;
        Links negativeLinks;
    };
    struct Event {
        int code = 0;
        int updateClass = 1;
        char category = 'J';
        int directions = 1;
        char urgency = 'N';
        char durationType = 'D';
        int quantifierType = -1;
        bool cancel = false;
        bool avoid = false;
        int block = 0;
        int speedLow = 0;
        int speedHigh = 0;
        std::string icon;
        std::string text;
        std::string quantifiedText;
    };

    TmcTableWriter& Table(int cc, int ltn, int country, const std::string& vehicleCode, const std::string& name);
    TmcTableWriter& Road(int cc, int ltn, int code, int roadClass, const std::string& number,
                         const std::string& firstEnd, const std::string& secondEnd);
    TmcTableWriter& AddPoint(const Point& point);
    TmcTableWriter& AddEvent(const Event& event);
    TmcTableWriter& Phrase(const std::string& key, const std::string& text);
    TmcTableWriter& Supplementary(int code, const std::string& text);
    // Any line of any entry, written as given with "\n" after it.
    TmcTableWriter& Line(const std::string& entry, const std::string& line);
    // Leaves an entry out of its archive.
    TmcTableWriter& Omit(const std::string& entry);

    std::vector<uint8_t> LocationArchive() const;
    std::vector<uint8_t> EventArchive() const;
    // The text of one entry as it goes into its archive.
    std::string EntryText(const std::string& entry) const;

    static std::string FormatLinks(const Links& links);
    static std::string FormatPoint(const Point& point);
    static std::string FormatEvent(const Event& event);

private:
    std::vector<uint8_t> Archive(const std::vector<std::string>& entries) const;

    std::map<std::string, std::string> texts_;
    std::map<std::string, bool> omitted_;
};

}  // namespace testsupport
