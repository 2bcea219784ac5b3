#include "libs/hwabstraction/CNavTimeSpan.h"

#include "libs/hwabstraction/BoundedText.h"

CNavTimeSpan::CNavTimeSpan(long days, int hours, int minutes, int seconds)
    : seconds_(static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
               static_cast<int64_t>(minutes) * 60 + seconds) {}

CNavTimeSpan CNavTimeSpan::FromSeconds(int64_t seconds) {
    CNavTimeSpan span;
    span.seconds_ = seconds;
    return span;
}

bool CNavTimeSpan::Format(wchar_t* buffer, size_t length, const wchar_t* pattern) const {
    hwabstraction::BoundedText out(buffer, length);
    if (!out.Usable() || !pattern) return false;
    // The magnitude as unsigned, so that the most negative span has one too.
    const uint64_t total = seconds_ < 0 ? 0 - static_cast<uint64_t>(seconds_) : static_cast<uint64_t>(seconds_);
    const auto days = static_cast<long long>(total / 86400);
    const auto hours = static_cast<long long>(total / 3600 % 24);
    const auto minutes = static_cast<long long>(total / 60 % 60);
    if (seconds_ < 0) out.Append(L'-');
    for (const wchar_t* p = pattern; *p && out.Fits(); ++p) {
        if (*p != L'%' || !p[1]) {
            out.Append(*p);
            continue;
        }
        switch (*++p) {
            case L'd': out.AppendNumber(days); break;
            case L'H': out.AppendNumber(hours, 2); break;
            case L'h': out.AppendNumber(hours); break;
            case L'M': out.AppendNumber(minutes, 2); break;
            case L'%': out.Append(L'%'); break;
            default:
                out.Append(L'%');
                out.Append(*p);
        }
    }
    return out.Fits();
}
