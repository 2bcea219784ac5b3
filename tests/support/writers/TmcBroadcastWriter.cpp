#include "tests/support/writers/TmcBroadcastWriter.h"

#include <charconv>
#include <sstream>

namespace testsupport {

namespace {

// One field in the base, within [low, high].
bool BroadcastField(const std::string& text, int base, uint32_t low, uint32_t high, uint32_t& out) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (ec != std::errc() || ptr != end || value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

bool TmcBroadcastWriter::Parse(const std::string& description, std::string& error) {
    groups_.clear();
    messages_ = 0;
    errorLine_ = 0;
    bool haveStation = false;
    uint16_t pi = 0;
    std::istringstream lines(description);
    std::string line;
    for (size_t number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> f;
        for (std::string word; words >> word;) f.push_back(word);
        if (f.empty() || f[0][0] == '#') continue;
        uint32_t v[6] = {};
        if (f[0] == "station") {
            if (f.size() != 4 || !BroadcastField(f[1], 16, 0, 0xFFFF, v[0]) || !BroadcastField(f[2], 10, 1, 63, v[1]) ||
                !BroadcastField(f[3], 10, 0, 63, v[2])) {
                error = "expected \"station PI LTN SID\" (PI hexadecimal, LTN 1-63, SID 0-63)";
                errorLine_ = number;
                return false;
            }
            pi = static_cast<uint16_t>(v[0]);
            haveStation = true;
            groups_.push_back(RdsGroupWriter::ServiceInfoLocationTable(pi, static_cast<uint8_t>(v[1])));
            groups_.push_back(RdsGroupWriter::ServiceInfoServiceId(pi, static_cast<uint8_t>(v[2])));
        } else if (f[0] == "single") {
            static constexpr uint32_t kHigh[6] = {2047, 65535, 1, 7, 7, 1};
            bool ok = f.size() == 6 || f.size() == 7;
            for (size_t i = 1; ok && i < f.size(); ++i) ok = BroadcastField(f[i], 10, i == 1 ? 1 : 0, kHigh[i - 1], v[i - 1]);
            if (!ok) {
                error =
                        "expected \"single EVENT LOCATION DIRECTION EXTENT DURATION [DIVERSION]\" (1-2047, 0-65535, "
                        "0-1, 0-7, 0-7, 0-1)";
                errorLine_ = number;
                return false;
            }
            if (!haveStation) {
                error = "a message before any station";
                errorLine_ = number;
                return false;
            }
            RdsSingleMessage m;
            m.event = static_cast<uint16_t>(v[0]);
            m.location = static_cast<uint16_t>(v[1]);
            m.direction = static_cast<uint8_t>(v[2]);
            m.extent = static_cast<uint8_t>(v[3]);
            m.durationPersistence = static_cast<uint8_t>(v[4]);
            m.diversion = static_cast<uint8_t>(v[5]);
            groups_.push_back(RdsGroupWriter::SingleGroup(pi, m));
            ++messages_;
        } else {
            error = "unknown statement \"" + f[0] + "\"";
            errorLine_ = number;
            return false;
        }
    }
    return true;
}

std::string TmcBroadcastWriter::Str() const {
    RdsGroupWriter writer;
    for (const RdsBlocks& group : groups_) writer.Group(group).Group(group);
    return writer.Str();
}

}  // namespace testsupport
