/*
 * Parses the step texts of the automatic zoom. Parse hands each text to ParseStep, which narrows
 * it to ASCII and reads six numbers through a StepCursor; a text that fails at any point leaves no
 * step behind.
 */
#include "search/autozoom/ZoomStepTable.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Reads the numbers of a step text in order: each may follow blanks (as the device's
// scanf-style reader allowed), they are separated by single minus signs, and nothing may
// follow the last one but blanks.
class StepCursor {
public:
    // Keeps pointers into the text, which must outlive the cursor.
    explicit StepCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    template <class T>
    bool Number(T& out, bool separatorFirst) {
        if (separatorFirst) {
            // The minus must follow the previous number directly: "50- 2" is read, "50 -2" is
            // refused. Just one is consumed, so in "50--2" the second belongs to the number and
            // gives -2.
            if (at_ == end_ || *at_ != '-') return false;
            ++at_;
        }
        SkipBlanks();
        auto [next, ec] = std::from_chars(at_, end_, out);
        if (ec != std::errc() || next == at_) return false;
        at_ = next;
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return at_ == end_;
    }

private:
    void SkipBlanks() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t')) ++at_;
    }

    const char* at_;
    const char* end_;
};

}  // namespace

std::optional<ZoomStep> ZoomStepTable::ParseStep(std::wstring_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        // The cast below keeps the value only for ASCII; a NUL is refused as well.
        if (c <= 0 || c > 0x7F) return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    StepCursor cursor(narrow);
    int32_t speed = 0;
    ZoomStep step;
    PerspectiveParams& view = step.viewParameters;
    // The order here is the text's order: "50-2.5-3-10-400-5" gives speed 50, smooth resolution
    // 2.5, detailBands 3, tilt 10, viewDistance 400 and step resolution 5.
    if (!cursor.Number(speed, false) || !cursor.Number(step.smoothResolution, true) ||
        !cursor.Number(view.detailBands, true) || !cursor.Number(view.tilt, true) ||
        !cursor.Number(view.viewDistance, true) || !cursor.Number(step.stepResolution, true) ||
        !cursor.AtEnd()) {
        return std::nullopt;
    }
    // Checked before the narrowing cast: 40000 fits int32_t but not int16_t, so its step is
    // refused rather than wrapped.
    if (speed < std::numeric_limits<int16_t>::min() || speed > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    // from_chars reads "inf" and "nan"; a resolution must be a real number.
    if (!std::isfinite(step.smoothResolution) || !std::isfinite(step.stepResolution)) return std::nullopt;
    step.speed = static_cast<int16_t>(speed);
    return step;
}

void ZoomStepTable::Parse(const std::vector<std::wstring>& texts) {
    steps_.clear();
    steps_.reserve(texts.size());
    for (const std::wstring& text : texts) {
        // Skipped texts leave no gap, so an index in steps_ need not match one in texts.
        if (auto step = ParseStep(text)) steps_.push_back(*step);
    }
}

double ZoomStepTable::FirstValue(bool second) const {
    if (steps_.empty()) return 0.0;
    return second ? steps_.front().stepResolution : steps_.front().smoothResolution;
}

// Last means last in text order; the steps are not sorted by speed.
double ZoomStepTable::LastValue(bool second) const {
    if (steps_.empty()) return 0.0;
    return second ? steps_.back().stepResolution : steps_.back().smoothResolution;
}
