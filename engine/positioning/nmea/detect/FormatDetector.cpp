/*
 * Feeds received bytes to several ParserFormat objects and selects the first that completes a
 * whole cycle of its sentences. LoadCandidates must run before Feed, since it fills the list and
 * notes whether a preference is pending. Once Feed returns true, GetDetected hands out the
 * selected format itself, not a copy.
 */
#include "engine/positioning/nmea/detect/FormatDetector.h"

#include <map>
#include <new>

#include "engine/positioning/config/PosSysVocabulary.h"
#include "foundation/profile/Profile.h"

namespace {

constexpr wchar_t kKeyPrefer[] = L"Prefer";
// Multiplier for speeds sent in knots: a field text of 10 reads as about 18.52 km/h.
constexpr wchar_t kKnotsToKmh[] = L"1.851998";

CountedPtr<ParserFormat> NewFormat() { return CountedPtr<ParserFormat>(new (std::nothrow) ParserFormat()); }

}  // namespace

bool FormatDetector::LoadCandidates(const std::wstring& profilePath) {
    const auto name = [&](int n) {
        std::wstring value;
        ProfileGetString(value, possys::kDefaultParser, possys::kKeyParserFormat + std::to_wstring(n), profilePath, L"");
        return value;
    };
    if (name(1).empty()) {
        BuildDefaultFormats();
        return true;
    }
    if (name(2).empty()) return false;
    // The numbering must have no gaps: with ParserFormat3 empty, ParserFormat4 is never read.
    for (int n = 1;; ++n) {
        const std::wstring section = name(n);
        if (section.empty()) break;
        FormatCandidate candidate;
        candidate.format = NewFormat();
        if (!candidate.format) return false;
        candidate.prefer = ProfileGetInt(section, kKeyPrefer, profilePath, 0) > 0;
        // One preferred candidate is enough to make the unpreferred ones wait.
        if (candidate.prefer) preferencePending_ = true;
        candidate.format->LoadFromProfile(profilePath, section);
        AddCandidate(candidate);
    }
    return true;
}

void FormatDetector::BuildDefaultFormats() {
    // Suffix i belongs to input i, so the first entry is found as "Input1" plus "Default1". The
    // speed multiplier carries the suffix Default3 and therefore scales the speed of the RMC
    // sentence.
    const struct {
        std::map<std::wstring, std::wstring> keys;
        std::vector<std::wstring> suffixes;
    } defaults[] = {
        {{{L"Input1Default1", L"GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,"},
          {L"Input2Default2", L"GPVTG,course,,,,,,speed,"}},
         {L"Default1", L"Default2"}},
        {{{L"Input1Default3", L"GPRMC,utctime,,latitude,ns,longitude,ew,speed,course,utcdate,,,,"},
          {L"Input2Default4", L"GPGGA,,,,,,quality,satellites,hdop,altitude,,,,,"},
          {L"speedMultiplierDefault3", kKnotsToKmh}},
         {L"Default3", L"Default4"}},
    };
    for (const auto& d : defaults) {
        FormatCandidate candidate;
        candidate.format = NewFormat();
        if (!candidate.format) return;
        candidate.format->LoadFromKeyMap(d.keys, d.suffixes);
        AddCandidate(candidate);
    }
}

void FormatDetector::AddCandidate(const FormatCandidate& candidate) {
    candidates_.push_back(candidate);
    // The index is set from the place in the list, whatever the caller put there.
    candidates_.back().index = static_cast<int32_t>(candidates_.size()) - 1;
}

bool FormatDetector::Feed(const uint8_t* bytes, size_t count) {
    if (bytes == nullptr) return false;
    // A candidate gets the whole block before the next one sees any of it, so when two would
    // complete within the same block, the earlier in the list wins. On success the later
    // candidates don't receive this block.
    for (size_t i = 0; i < candidates_.size(); ++i) {
        FormatCandidate& candidate = candidates_[i];
        if (!candidate.format) continue;
        ParserFormat& format = *candidate.format;
        // The format stops at each completed cycle: every one is looked at, not only one
        // still standing at the end of the bytes.
        for (size_t done = 0; done < count;) {
            done += format.Feed(bytes + done, count - done);
            if (!format.IsComplete()) continue;
            if (!preferencePending_ || candidate.prefer) {
                candidate.index = static_cast<int32_t>(i);
                // The format may go on to be used for parsing, so it must start its next cycle
                // from the first sentence.
                format.ResetProgress();
                selected_ = static_cast<int32_t>(i);
                return true;
            }
            // An unpreferred format spoke first: the preference no longer holds.
            preferencePending_ = false;
        }
    }
    return false;
}

bool FormatDetector::GetDetected(CountedPtr<ParserFormat>& format) const {
    // Before a selection selected_ is -1, and the caller's pointer is left as it was.
    if (selected_ < 0 || static_cast<size_t>(selected_) >= candidates_.size()) return false;
    format = candidates_[static_cast<size_t>(selected_)].format;
    return static_cast<bool>(format);
}
