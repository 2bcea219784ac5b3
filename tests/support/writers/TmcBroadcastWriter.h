#pragma once
// Turns a readable description of a station's traffic broadcast into RDS text (the group
// lines of RdsGroupWriter), as the demo's replay file is built. One statement a line, "#"
// starts a comment line:
//   station PI LTN SID                         PI in hexadecimal; 3A groups for the table
//                                              number and the service id
//   single EVENT LOCATION DIRECTION EXTENT DURATION [DIVERSION]
//                                              an 8A single-group message of that station
// Stations send every group twice in a row; so does the text made here.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/RdsGroupWriter.h"

namespace testsupport {

class TmcBroadcastWriter {
public:
    // False with what is wrong in error, and ErrorLine set, for a statement it cannot
    // encode (unknown word, missing or extra field, value out of its range, a message before
    // any station).
    [[nodiscard]] bool Parse(const std::string& description, std::string& error);
    // The 1-based line of the last Parse's fault, 0 after a success.
    size_t ErrorLine() const { return errorLine_; }

    const std::vector<RdsBlocks>& Groups() const { return groups_; }
    // Each group twice, one line each.
    std::string Str() const;
    // The messages encoded.
    size_t MessageCount() const { return messages_; }

private:
    std::vector<RdsBlocks> groups_;
    size_t messages_ = 0;
    size_t errorLine_ = 0;
};

}  // namespace testsupport
