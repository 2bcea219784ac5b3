#pragma once
// Turns one received record into the content of a stored message: looks up its table,
// location and events, follows the location chain and words the texts in the language of
// the event tables.
#include <cstdint>
#include <string>

#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/service/TmcMessageKey.h"

struct RdsTmcRecord;
class TmcLocationTables;
class TmcEventTable;

struct TmcDecodedMessage {
    TmcMessageKey key;
    TmcMessageContent content;
    bool cancel = false;            // the primary event cancels the message of the key
    uint8_t persistence = 0;        // 0..7, how long the message lives
};

enum class TmcDecodeResult { Decoded, UnknownTable, UnknownLocation, UnknownEvent };

class TmcMessageBuilder {
public:
    TmcMessageBuilder(const TmcLocationTables& locations, const TmcEventTable& events)
        : locations_(locations), events_(events) {}

    [[nodiscard]] TmcDecodeResult Build(const RdsTmcRecord& record, TmcDecodedMessage& out) const;

    // "%1" and "%2" of a phrase replaced (each once, in any order).
    static std::wstring FillPhrase(const std::wstring& phrase, const std::wstring& first,
                                   const std::wstring& second = std::wstring());

private:
    const TmcLocationTables& locations_;
    const TmcEventTable& events_;
};
