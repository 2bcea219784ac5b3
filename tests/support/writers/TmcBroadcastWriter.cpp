/*
 * Parses the description line by line into the station's groups and a list of timed messages, then
 * lays both out on one time line. Parse checks each statement before encoding it and stops at the
 * first fault; named locations are looked up in the list given to SetLocations, which therefore
 * has to come first. Build runs only once the whole description has parsed, sorts the messages by
 * time and fills the gaps with the station's table group. Str doubles the groups when it writes
 * them, and the timing in Build already allows for that.
 */
#include "tests/support/writers/TmcBroadcastWriter.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace testsupport {

namespace {

// One field in the base, within [low, high].
bool BroadcastField(const std::string& text, int base, uint32_t low, uint32_t high, uint32_t& out) {
    // from_chars skips no blanks and takes no plus sign or "0x", and the end check refuses
    // trailing characters. Empty and overflowing text fail as well; on failure out keeps its old
    // value.
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (ec != std::errc() || ptr != end || value < low || value > high) return false;
    out = value;
    return true;
}

// Words separated by blanks; a double-quoted word may hold blanks. False for an open quote.
bool SplitWords(const std::string& line, std::vector<std::string>& out) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            // Two quotes with nothing between them give an empty word, which is how a statement
            // names the road of an area. Blanks, in contrast, never produce empty words.
            out.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

constexpr uint32_t kMaxEvent = 2047;
constexpr uint32_t kMaxSeconds = 86400;
constexpr unsigned kLabelDuration = 0, kLabelControl = 1, kLabelQuantifier5 = 4, kLabelQuantifier8 = 5;
constexpr uint32_t kControlDiversion = 5;
constexpr uint32_t kMaxQuantifier5 = 31, kMaxQuantifier8 = 255;
constexpr uint8_t kContinuityIndices = 6;  // 1 to 6; 0 and 7 have other uses

}  // namespace

std::vector<BroadcastLocation> TmcBroadcastWriter::LocationsFromManifest(const std::string& manifest) {
    std::vector<BroadcastLocation> out;
    std::istringstream lines(manifest);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("tmc\t", 0) != 0) continue;
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        uint32_t code = 0;
        // Lines with too few fields or a code outside 1-65535 are skipped without an error; a
        // statement naming such a point fails later as unknown.
        if (f.size() < 4 || !BroadcastField(f[1], 10, 1, 65535, code)) continue;
        BroadcastLocation l;
        l.code = static_cast<uint16_t>(code);
        l.road = f[2];
        l.point = f[3];
        out.push_back(l);
    }
    // Road order is manifest order.
    for (BroadcastLocation& l : out) {
        // The index is the number of points on the same road with a smaller code: codes 10, 30 and
        // 20 get the indices 0, 2 and 1. The count includes the point itself, so it is at least 1.
        size_t index = 0, count = 0;
        for (const BroadcastLocation& other : out) {
            if (other.road != l.road) continue;
            if (other.code < l.code) ++index;
            ++count;
        }
        // Areas all share the empty road name but form no road. Index 0 of 1 point leaves them
        // extent 0 as the only one Parse accepts.
        l.index = l.road.empty() ? 0 : index;
        l.roadPoints = l.road.empty() ? 1 : count;
    }
    return out;
}

bool TmcBroadcastWriter::Fail(size_t line, std::string text, std::string& error) {
    // Returns false in every case, so that Parse can report a fault and leave in one statement.
    error = std::move(text);
    errorLine_ = line;
    return false;
}

bool TmcBroadcastWriter::Parse(const std::string& description, std::string& error) {
    // Clears the results of an earlier call but keeps the locations. After a fault groups_ stays
    // empty, because only Build fills it.
    start_.clear();
    timed_.clear();
    groups_.clear();
    messages_ = 0;
    errorLine_ = 0;
    bool haveStation = false;
    uint16_t pi = 0;
    uint8_t continuity = 0;
    std::istringstream lines(description);
    std::string line;
    for (size_t number = 1; std::getline(lines, line); ++number) {
        // getline leaves the carriage return of a CRLF line, which would otherwise become part of
        // the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        if (!SplitWords(line, f)) return Fail(number, "a name without its closing quote", error);
        // The empty check comes first because a blank line has no f[0]. A quoted empty first word
        // reads as the terminating zero here and ends up as an unknown statement.
        if (f.empty() || f[0][0] == '#') continue;
        uint32_t v[6] = {};
        if (f[0] == "station") {
            if (f.size() != 4 || !BroadcastField(f[1], 16, 0, 0xFFFF, v[0]) || !BroadcastField(f[2], 10, 1, 63, v[1]) ||
                !BroadcastField(f[3], 10, 0, 63, v[2])) {
                return Fail(number, "expected \"station PI LTN SID\" (PI hexadecimal, LTN 1-63, SID 0-63)", error);
            }
            pi = static_cast<uint16_t>(v[0]);
            haveStation = true;
            // A later station replaces this group and the PI for the messages after it, while
            // start_ collects the groups of both. Build runs after the last line, so its repeats
            // use the last station's table.
            info_ = RdsGroupWriter::ServiceInfoLocationTable(pi, static_cast<uint8_t>(v[1]));
            start_.push_back(info_);
            start_.push_back(RdsGroupWriter::ServiceInfoServiceId(pi, static_cast<uint8_t>(v[2])));
            continue;
        }
        if (f[0] != "single" && f[0] != "message" && f[0] != "cancel") return Fail(number, "unknown statement \"" + f[0] + "\"", error);
        RdsSingleMessage m;
        double seconds = 0;
        std::vector<std::pair<unsigned, uint32_t>> labels;
        bool multi = false;
        if (f[0] == "single") {
            static constexpr uint32_t kHigh[6] = {kMaxEvent, 65535, 1, 7, 7, 1};
            bool ok = f.size() == 6 || f.size() == 7;
            // Only the event has a lower limit of 1. An omitted diversion stays 0 from the
            // initialisation of v.
            for (size_t i = 1; ok && i < f.size(); ++i) ok = BroadcastField(f[i], 10, i == 1 ? 1 : 0, kHigh[i - 1], v[i - 1]);
            if (!ok) {
                return Fail(number,
                            "expected \"single EVENT LOCATION DIRECTION EXTENT DURATION [DIVERSION]\" (1-2047, 0-65535, "
                            "0-1, 0-7, 0-7, 0-1)",
                            error);
            }
            m.location = static_cast<uint16_t>(v[1]);
            m.event = static_cast<uint16_t>(v[0]);
            m.direction = static_cast<uint8_t>(v[2]);
            m.extent = static_cast<uint8_t>(v[3]);
            m.durationPersistence = static_cast<uint8_t>(v[4]);
            m.diversion = static_cast<uint8_t>(v[5]);
        } else {
            const bool cancel = f[0] == "cancel";
            // Counts the statement word too. Only "message" may have more words, its options; a
            // cancellation keeps extent and duration 0.
            const size_t fixed = cancel ? 6 : 8;
            if (f.size() < fixed || (cancel && f.size() != fixed)) {
                return Fail(number,
                            cancel ? "expected \"cancel SECONDS EVENT \\\"ROAD\\\" \\\"POINT\\\" DIRECTION\""
                                   : "expected \"message SECONDS EVENT \\\"ROAD\\\" \\\"POINT\\\" DIRECTION EXTENT DURATION "
                                     "[diversion] [q=N] [label=L:V]...\"",
                            error);
            }
            uint32_t secs = 0;
            if (!BroadcastField(f[1], 10, 0, kMaxSeconds, secs)) return Fail(number, "seconds \"" + f[1] + "\" not 0-86400", error);
            seconds = secs;
            if (!BroadcastField(f[2], 10, 1, kMaxEvent, v[0])) return Fail(number, "event code \"" + f[2] + "\" not 1-2047", error);
            if (!BroadcastField(f[5], 10, 0, 1, v[2])) return Fail(number, "direction \"" + f[5] + "\" not 0-1", error);
            if (!cancel && !BroadcastField(f[6], 10, 0, 7, v[3])) return Fail(number, "extent \"" + f[6] + "\" not 0-7", error);
            if (!cancel && !BroadcastField(f[7], 10, 0, 7, v[4])) return Fail(number, "duration \"" + f[7] + "\" not 0-7", error);
            const BroadcastLocation* location = nullptr;
            bool roadKnown = false;
            // Looks through the whole list, so that an unknown road and an unknown point get
            // different errors. If a road has two points of the same name, the later one is used.
            for (const BroadcastLocation& l : locations_) {
                if (l.road != f[3]) continue;
                roadKnown = true;
                if (l.point == f[4]) location = &l;
            }
            if (!roadKnown) return Fail(number, "unknown road \"" + f[3] + "\"", error);
            if (location == nullptr) return Fail(number, "unknown point \"" + f[4] + "\" on road \"" + f[3] + "\"", error);
            // Direction 0 counts the extent up the indices and direction 1 down. On a road of 5
            // points, index 3 allows extent 1 in direction 0 and extent 3 in direction 1. Needs
            // roadPoints of at least 1, or the subtraction wraps.
            const size_t last = location->roadPoints - 1;
            if ((v[2] == 0 && location->index + v[3] > last) || (v[2] == 1 && v[3] > location->index)) {
                return Fail(number, "extent " + std::to_string(v[3]) + " runs past the end of road \"" + f[3] + "\"", error);
            }
            m.event = static_cast<uint16_t>(v[0]);
            m.location = location->code;
            m.direction = static_cast<uint8_t>(v[2]);
            m.extent = static_cast<uint8_t>(v[3]);
            m.durationPersistence = static_cast<uint8_t>(v[4]);
            for (size_t i = fixed; i < f.size(); ++i) {
                const std::string& o = f[i];
                uint32_t a = 0, b = 0;
                const size_t colon = o.find(':');
                if (o == "diversion") {
                    m.diversion = 1;
                } else if (o.rfind("q=", 0) == 0 && BroadcastField(o.substr(2), 10, 0, kMaxQuantifier8, a)) {
                    // The smaller label is taken whenever the value fits: q=31 goes out as label
                    // 4, q=32 as label 5.
                    labels.emplace_back(a <= kMaxQuantifier5 ? kLabelQuantifier5 : kLabelQuantifier8, a);
                    multi = true;
                } else if (o.rfind("label=", 0) == 0 && colon != std::string::npos &&
                           BroadcastField(o.substr(6, colon - 6), 10, 0, 15, a) && BroadcastField(o.substr(colon + 1), 10, 0, 0xFFFF, b) &&
                           (RdsGroupWriter::LabelWidth(a) >= 32 || b < (1u << RdsGroupWriter::LabelWidth(a)))) {
                    // The value has to fit the label's width. Widths of 32 and more are tested
                    // before the shift, which is undefined for them on a 32-bit value.
                    labels.emplace_back(a, b);
                    multi = true;
                } else {
                    return Fail(number, "unknown option \"" + o + "\"", error);
                }
            }
        }
        if (!haveStation) return Fail(number, "a message before any station", error);
        Timed t;
        t.seconds = seconds;
        if (multi) {
            RdsMultiMessage mm;
            // Runs 1, 2, 3, 4, 5, 6 and back to 1, since 6 % 6 + 1 = 1. Only multi-group messages
            // advance it, and each Parse starts again at 1.
            continuity = static_cast<uint8_t>(continuity % kContinuityIndices + 1);
            mm.continuityIndex = continuity;
            mm.direction = m.direction;
            mm.extent = m.extent;
            mm.event = m.event;
            mm.location = m.location;
            // Duration is written even when it is 0. The quantifiers and labels follow in the
            // order of the line, after the diversion.
            mm.labels.emplace_back(kLabelDuration, m.durationPersistence);
            if (m.diversion != 0) mm.labels.emplace_back(kLabelControl, kControlDiversion);
            mm.labels.insert(mm.labels.end(), labels.begin(), labels.end());
            // The 1 stands for the first group, which carries event and location; that leaves at
            // most four chunks of labels.
            if (1 + RdsGroupWriter::PackFreeFormat(mm.labels).size() > kMaxGroupsPerMessage) {
                return Fail(number, "more than 5 groups for one message", error);
            }
            t.groups = RdsGroupWriter::MultiGroup(pi, mm);
        } else {
            t.groups.push_back(RdsGroupWriter::SingleGroup(pi, m));
        }
        timed_.push_back(std::move(t));
        ++messages_;
    }
    Build();
    return true;
}

void TmcBroadcastWriter::Build() {
    groups_ = start_;
    // Stable, so messages of the same second keep their order in the description. Single messages
    // have time 0 and therefore come before every message with a later time.
    std::stable_sort(timed_.begin(), timed_.end(), [](const Timed& a, const Timed& b) { return a.seconds < b.seconds; });
    // Every group is sent twice: two lines.
    auto now = [this] { return static_cast<double>(groups_.size()) * 2 * kSecondsPerLine; };
    // The station's own groups at the start count as the service information of time 0.
    double lastInfo = 0;
    auto info = [&] {
        groups_.push_back(info_);
        lastInfo = now();
    };
    // A group sent twice takes 0.425 s. With one station and a message at 10 s, the 2 opening
    // groups are followed by 21 fillers, and the message starts at 23 * 0.425 = 9.775 s, as one
    // more filler would end at 10.2 s. Messages too close together are not dropped but start late.
    for (const Timed& t : timed_) {
        while (now() + 2 * kSecondsPerLine <= t.seconds) info();
        // Fillers are table groups too, so this applies when messages follow each other without a
        // gap. It is tested only between messages, which keeps the groups of one message together.
        if (now() - lastInfo >= kServiceInfoSeconds) info();
        groups_.insert(groups_.end(), t.groups.begin(), t.groups.end());
    }
    if (!timed_.empty()) info();
}

std::string TmcBroadcastWriter::Str() const {
    RdsGroupWriter writer;
    for (const RdsBlocks& group : groups_) writer.Group(group).Group(group);
    return writer.Str();
}

}  // namespace testsupport
