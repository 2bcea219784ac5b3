#pragma once
// Turns a readable description of a station's traffic broadcast into RDS text (the group
// lines of RdsGroupWriter), as the demo's replay file is built. One statement a line, "#"
// starts a comment line; names are in double quotes:
//   station PI LTN SID                         PI in hexadecimal; 3A groups for the table
//                                              number and the service id
//   single EVENT LOCATION DIRECTION EXTENT DURATION [DIVERSION]
//                                              an 8A single-group message of that station,
//                                              sent at the start
//   message SECONDS EVENT "ROAD" "POINT" DIRECTION EXTENT DURATION [diversion] [q=N]
//           [label=L:V]...                     a message sent that many seconds after the
//                                              start at the named location (road "" for an
//                                              area); a quantifier or a label makes it a
//                                              multi-group message (duration, diversion,
//                                              quantifier, then the labels, in 28-bit chunks)
//   cancel SECONDS EVENT "ROAD" "POINT" DIRECTION
//                                              the cancelling event for that location
// The text starts with the service information and repeats its table group every 10 s;
// service-information groups fill the time between messages so that, read at the replay's
// pace, each message arrives at about its time. Stations send every group twice in a row;
// so does the text made here.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/RdsGroupWriter.h"

namespace testsupport {

// A location of the table that the statements name: its code, its road's number (empty for
// an area) and its name, and where it lies on its road.
struct BroadcastLocation {
    uint16_t code = 0;
    std::string road;
    std::string point;
    size_t index = 0;       // 0-based position on the road, in road order
    size_t roadPoints = 1;  // points of the road
};

class TmcBroadcastWriter {
public:
    // Reading time of one group line at the replay's pace: 17 bytes, 8 every 100 ms.
    static constexpr double kSecondsPerLine = 17.0 / 8.0 * 0.1;
    static constexpr double kServiceInfoSeconds = 10.0;
    static constexpr size_t kMaxGroupsPerMessage = 5;

    // The "tmc TAB code TAB road TAB point TAB area" lines of a map compiler manifest.
    static std::vector<BroadcastLocation> LocationsFromManifest(const std::string& manifest);
    void SetLocations(std::vector<BroadcastLocation> locations) { locations_ = std::move(locations); }

    // False with what is wrong in error, and ErrorLine set, for a statement it cannot
    // encode (unknown word, missing or extra field, value out of its range, a message before
    // any station, an unknown road or point, an extent past the road's end, a message of
    // more than five groups).
    [[nodiscard]] bool Parse(const std::string& description, std::string& error);
    // The 1-based line of the last Parse's fault, 0 after a success.
    size_t ErrorLine() const { return errorLine_; }

    // Every group once, in sending order.
    const std::vector<RdsBlocks>& Groups() const { return groups_; }
    // Each group twice, one line each.
    std::string Str() const;
    // The messages encoded (cancellations included).
    size_t MessageCount() const { return messages_; }

private:
    struct Timed {
        double seconds = 0;
        std::vector<RdsBlocks> groups;
    };
    [[nodiscard]] bool Fail(size_t line, std::string text, std::string& error);
    void Build();

    std::vector<BroadcastLocation> locations_;
    std::vector<RdsBlocks> start_;  // the station's groups
    RdsBlocks info_;                // the table group repeated
    std::vector<Timed> timed_;
    std::vector<RdsBlocks> groups_;
    size_t messages_ = 0;
    size_t errorLine_ = 0;
};

}  // namespace testsupport
