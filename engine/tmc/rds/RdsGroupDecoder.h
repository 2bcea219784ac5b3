#pragma once
// Turns RDS text into TMC messages: splits the text into groups, follows the station's TMC
// service information (3A groups) and assembles TMC messages from 8A groups, single or
// multi-group. Every operation takes the decoder's own locks; the state lock and the raw
// log's lock are leaves, so the decoder may be called from any thread and under any lock.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/tmc/rds/RdsGroup.h"
#include "engine/tmc/rds/RdsRawLog.h"
#include "engine/tmc/rds/RdsTextParser.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "foundation/threads/RecursiveLock.h"

class RdsGroupDecoder {
public:
    RdsGroupDecoder();  // accepted-service mask 0, source tag 1
    RdsGroupDecoder(const RdsGroupDecoder&) = delete;
    RdsGroupDecoder& operator=(const RdsGroupDecoder&) = delete;

    // Parses the text and assembles groups and messages. Returns the bytes consumed: all
    // of them, or fewer when a message was just completed (right after the separator that
    // ended its last group), so that the caller can take it before feeding the rest.
    size_t Feed(const uint8_t* bytes, size_t count);

    bool IsMessageReady() const;
    // The completed message stamped with the source tag, and clears the ready flag; null
    // when none is ready. The record stays valid only until the next message is assembled:
    // whoever keeps it copies it (see RdsTmcRecord).
    const RdsTmcRecord* TakeMessage();

    // True once the station's TMC service information with its location table arrived.
    bool HasServiceInfo() const;
    // True when that service carries a location table (0 marks an encrypted service) and
    // passes the accepted-service mask; mask 0 accepts every such service.
    bool IsServiceAccepted() const;

    // Forgets the text, the station, its service and every message in progress or ready.
    void Reset();

    [[nodiscard]] bool StartRawLog(const std::wstring& devicePath) { return rawLog_.Start(devicePath); }
    void StopRawLog() { rawLog_.Stop(); }
    void WriteRaw(const uint8_t* bytes, size_t count) { rawLog_.Write(bytes, count); }

    void SetServiceMask(uint32_t mask);
    // True when any of the bits is in the mask.
    bool TestServiceMask(uint32_t bits) const;
    void SetSourceTag(int32_t tag);
    // A word stored for the caller.
    void SetOption(uint32_t value);
    uint32_t GetOption() const;

private:
    // A multi-group message in progress.
    struct Partial {
        bool active = false;
        uint8_t continuityIndex = 0;
        int groups = 0;         // received so far, the first included
        int groupsToCome = 0;   // as the last later group announced
        RdsTmcRecord record;
    };

    // True when the group completed a message.
    bool HandleGroup(const RdsGroup& group);
    void HandleServiceInfo(const RdsGroup& group);
    bool HandleTmcGroup(const RdsGroup& group);
    bool HandleLaterGroup(const RdsGroup& group);
    RdsTmcRecord NewRecord() const;
    void Complete(const RdsTmcRecord& record);
    void ResetService();

    mutable RecursiveLock stateLock_;  // a leaf, guards everything below but the raw log
    RdsTextParser parser_;
    bool hasPi_ = false;
    uint16_t piCode_ = 0;
    bool hasServiceInfo_ = false;
    uint8_t locationTableNumber_ = 0;
    uint8_t serviceId_ = 0;
    bool hasLastTmcGroup_ = false;
    RdsGroup lastTmcGroup_;
    Partial partial_;
    bool ready_ = false;
    RdsTmcRecord message_;
    uint32_t serviceMask_;
    int32_t sourceTag_;
    uint32_t option_ = 0;

    RdsRawLog rawLog_;
};
