/*
 * Both extractors write into the caller's string and return the pointer they were given, so a null
 * pointer comes back as null and a null entry gives the empty text.
 */
#include "app/formatters/text/TargetTextExtractors.h"

#include "app/formatters/target/CTargetFormatter.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/lists/StringList.h"

namespace {
constexpr int kDescriptionLines = 3;
}  // namespace

std::wstring* TargetDescriptionText::GetName(std::wstring* out, const ITargetPtr& entry) {
    if (out == nullptr) return out;
    out->clear();
    if (!entry) return out;
    CTargetFormatter formatter(entry);
    // GetEntries demands an empty list, so each call starts with a new one.
    StringList lines;
    formatter.GetEntries(lines, kDescriptionLines);
    bool first = true;
    for (auto line = lines.Begin(); line.IsValid(); line.Next()) {
        // The break goes before each line but the first, so three lines hold two breaks and none
        // trails.
        if (!first) *out += L"\n";
        *out += GUIStringToWString(line.Get());
        first = false;
    }
    return out;
}

std::wstring* TargetNameText::GetName(std::wstring* out, const ITargetPtr& entry) {
    if (out == nullptr) return out;
    const wchar_t* name = entry ? entry->GetName() : nullptr;
    // Assigning from a null pointer would be undefined, hence the empty literal.
    out->assign(name != nullptr ? name : L"");
    return out;
}
