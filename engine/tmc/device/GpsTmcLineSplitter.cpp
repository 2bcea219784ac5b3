/*
 * Collects received bytes into lines and sorts each finished line into the GPS or the RDS queue. A
 * line may span several Feed calls, so its beginning and the overlong mark are kept between them
 * until Finish or Reset clears both.
 */
#include "engine/tmc/device/GpsTmcLineSplitter.h"

#include <algorithm>

#include "engine/tmc/TmcConstants.h"

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

size_t GpsTmcLineSplitter::Feed(const uint8_t* bytes, size_t count) {
    if (bytes == nullptr) return 0;
    size_t groups = 0;
    size_t i = 0;
    while (i < count) {
        // The run up to the next line end goes in at once.
        size_t end = i;
        while (end < count && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const size_t run = end - i;
        if (!overlong_ && run > 0) {
            // With 250 bytes held, a run of 10 would make 260, over 255: the mark then also
            // discards the rest of that line, up to its end.
            if (line_.size() + run > tmc::kMaxDeviceLineBytes) {
                overlong_ = true;
                line_.clear();
            } else {
                line_.append(reinterpret_cast<const char*>(bytes + i), run);
            }
        }
        // No line end is left, so the partial line waits for the next call.
        if (end == count) break;
        if (Finish()) ++groups;
        i = end + 1;
    }
    return groups;
}

void GpsTmcLineSplitter::Reset() {
    line_.clear();
    overlong_ = false;
}

bool GpsTmcLineSplitter::Finish() {
    const bool overlong = overlong_;
    overlong_ = false;
    // CR LF ends a line twice; the empty second one is dropped here.
    if (overlong || line_.empty()) {
        line_.clear();
        return false;
    }
    bool group = false;
    if (line_[0] == '$') {
        line_ += "\r\n";
        gps_.Push(line_);
    } else if (line_.size() == tmc::kGroupDigits && std::all_of(line_.begin(), line_.end(), IsHexDigit)) {
        line_ += '\n';
        rds_.Push(line_);
        group = true;
    }
    line_.clear();
    return group;
}
