/*
 * Decodes one record into a message in a single pass of Build. It resolves the table, the primary
 * point and the event, then parses the free-format bits, which can alter direction, extent,
 * duration and texts. The location chain built from these gives the links, the rectangle and the
 * secondary point. The texts come last, because the summary line is put together from the earlier
 * ones. The builder keeps no state between records; it only reads the two tables it refers to.
 */
#include "engine/tmc/service/TmcMessageBuilder.h"

#include <cwchar>
#include <optional>
#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/service/TmcFreeFormat.h"
#include "engine/tmc/service/TmcLocationChain.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"

namespace {

constexpr uint8_t kMaxPersistence = 7;
constexpr const wchar_t* kListSeparator = L", ";
constexpr const wchar_t* kQuantifierMark = L"(Q)";

// The separator goes in only between two non-empty parts, so a missing phrase leaves no stray
// comma.
void Append(std::wstring& text, const std::wstring& part, const wchar_t* separator) {
    if (part.empty()) return;
    if (!text.empty()) text += separator;
    text += part;
}

// Takes the quantified wording only when there is both a number and such a wording; otherwise the
// plain text stands and the number is not shown.
std::wstring EventText(const TmcEventDefinition& event, const std::optional<uint16_t>& quantifier) {
    if (quantifier && !event.quantifiedText.empty()) {
        std::wstring text = event.quantifiedText;
        // Only the first mark is replaced: "queue of (Q) km" with 5 gives "queue of 5 km". A
        // wording without the mark is returned as it is.
        const size_t at = text.find(kQuantifierMark);
        if (at != std::wstring::npos) text.replace(at, std::wcslen(kQuantifierMark), std::to_wstring(*quantifier));
        return text;
    }
    return event.text;
}

TmcEvent MakeEvent(const TmcEventDefinition& event) {
    return TmcEvent(event.code, TmcEventInfo{event.blockValue, event.speedLow, event.speedHigh}, event.iconName);
}

}  // namespace

// Works in one pass, so inserted names are not searched for marks: "%1 - %2" with "A%2" and "B"
// gives "A%2 - B". A percent sign not followed by 1 or 2 is copied through.
std::wstring TmcMessageBuilder::FillPhrase(const std::wstring& phrase, const std::wstring& first,
                                           const std::wstring& second) {
    std::wstring text;
    for (size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] == L'%' && i + 1 < phrase.size() && (phrase[i + 1] == L'1' || phrase[i + 1] == L'2')) {
            text += phrase[i + 1] == L'1' ? first : second;
            ++i;
        } else {
            text += phrase[i];
        }
    }
    return text;
}

// The three lookups come before anything is written to out, so on a result other than Decoded the
// caller's message is unchanged.
TmcDecodeResult TmcMessageBuilder::Build(const RdsTmcRecord& record, TmcDecodedMessage& out) const {
    const TmcLocationTable* table = locations_.Find(record.countryCode, record.locationTableNumber);
    if (table == nullptr) return TmcDecodeResult::UnknownTable;
    const TmcPoint* primary = table->FindPoint(record.location);
    if (primary == nullptr) return TmcDecodeResult::UnknownLocation;
    const TmcEventDefinition* event = events_.FindEvent(record.event);
    if (event == nullptr) return TmcDecodeResult::UnknownEvent;

    const TmcFreeFormat free = TmcFreeFormat::Parse(record);
    const unsigned direction = record.direction & 1u;
    // The control code turns the event's own directionality round, whichever it is.
    const bool both = (event->directions == 2) != free.directionalityReversed;
    // The added extent counts on top of the record's own: 3 with 16 and 8 added gives 27 steps,
    // which the chain may still cut short.
    const unsigned extent = record.extent + free.extentAdded;

    out = TmcDecodedMessage{};
    // Direction is already reduced to 0 or 1 here, so the key and the chain walk agree on it.
    out.key = TmcMessageKey{record.countryCode, table->Info().tableNumber, record.location,
                            static_cast<uint8_t>(direction), event->updateClass};
    out.cancel = event->cancel;
    // The duration label of a multi-group message, else the single group's value; -1: none.
    int duration = -1;
    // Absent and 0 are kept apart until the texts are made: both give persistence 0, but only a
    // real 0 adds the "dur0" phrase.
    if (free.duration) {
        duration = *free.duration & kMaxPersistence;
    } else if (record.singleGroup) {
        duration = record.durationPersistence & kMaxPersistence;
    }
    out.persistence = static_cast<uint8_t>(duration < 0 ? 0 : duration);

    TmcMessageContent& content = out.content;
    // The chain's points belong to the table, so the chain is used only within this call; names
    // are copied into the texts.
    const TmcLocationChain chain = TmcLocationChain::Build(*table, *primary, extent, direction, both);
    content.locations = chain.links;
    content.boundingRect = chain.rect;
    content.blocking = event->avoid;
    content.doubleArrows = both;
    content.countryCode = record.countryCode;
    content.country = table->Info().country;

    // Events and their texts, sub-message by sub-message: each one's events, then the
    // supplementary information that qualifies them.
    content.events.push_back(MakeEvent(*event));
    std::wstring eventTexts = EventText(*event, free.primaryQuantifier);
    // With A and X in sub-message 0 and B in 1, where X is supplementary, the text reads primary,
    // A, X, B. Filtering both lists again for each sub-message keeps a qualifier next to its
    // events.
    for (uint8_t sub = 0; sub < free.subMessages; ++sub) {
        for (const TmcFreeFormat::Event& more : free.additionalEvents) {
            if (more.subMessage != sub) continue;
            const TmcEventDefinition* extra = events_.FindEvent(more.code);
            // An unknown additional event is skipped; only an unknown primary event fails the
            // record.
            if (extra == nullptr) continue;
            content.events.push_back(MakeEvent(*extra));
            Append(eventTexts, EventText(*extra, more.quantifier), kListSeparator);
        }
        for (const TmcFreeFormat::Supplementary& info : free.supplementary) {
            if (info.subMessage != sub) continue;
            if (const std::wstring* text = events_.FindSupplementary(info.code)) Append(eventTexts, *text, kListSeparator);
        }
    }
    if (duration >= 0) Append(eventTexts, events_.Phrase("dur" + std::to_string(duration)), kListSeparator);
    if (free.diversion || record.diversion != 0) Append(eventTexts, events_.Phrase("divert"), kListSeparator);

    // Location texts.
    const TmcRoad* road = primary->roadCode == 0 ? nullptr : table->FindRoad(primary->roadCode);
    // The last point reached, not necessarily the one at full extent. It is null when the walk
    // never left the primary point.
    const TmcPoint* secondary = chain.points.size() > 1 ? chain.points.back() : nullptr;
    auto& texts = content.texts;
    if (road == nullptr) {
        content.textKind = tmc::kTextKindArea;
        // The area name is used only for a point without a road code. If the code is set but its
        // road is not in the table, the point's own name is used.
        texts[0] = primary->roadCode == 0 && !primary->areaName.empty() ? primary->areaName : primary->name;
    } else {
        content.textKind = tmc::kTextKindRoad;
        content.roadClass = road->roadClass;
        // The far end comes first: a walk from A to C gives "C - A".
        texts[0] = secondary != nullptr ? secondary->name + L" - " + primary->name : primary->name;
        texts[1] = road->number;
        texts[2] = primary->areaName;
        texts[3] = both ? FillPhrase(events_.Phrase("between"), road->firstEnd, road->secondEnd)
                        : FillPhrase(events_.Phrase("direction"), direction == 0 ? road->firstEnd : road->secondEnd);
        texts[4] = primary->name;
        texts[5] = secondary != nullptr ? secondary->name : std::wstring();
    }
    texts[6] = eventTexts;
    // The summary is joined from the uncut parts, for example "A8 direction X, C - A: queue", with
    // the road part left out for an area.
    texts[7] = road != nullptr ? road->number + L" " + texts[3] + L", " : std::wstring();
    texts[7] += texts[0] + L": " + texts[6];
    // Each text is cut by itself, so a long summary loses its end, where the event texts are.
    for (std::wstring& text : texts) {
        if (text.size() > tmc::kMaxTextLength) text.resize(tmc::kMaxTextLength);
    }
    return TmcDecodeResult::Decoded;
}
