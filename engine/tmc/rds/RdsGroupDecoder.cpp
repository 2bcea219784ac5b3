/*
 * Assembles TMC messages from RDS text fed in pieces of any size. Feed passes bytes to the parser,
 * and each finished group goes through HandleGroup, which follows the station and sends service
 * groups and TMC groups their separate ways. Multi-group messages grow in partial_ until their
 * last group arrives; Complete then copies them to message_, the single slot that TakeMessage
 * hands out. The caller should therefore take a ready message before it feeds more. The lock is
 * recursive because public methods call one another while holding it.
 */
#include "engine/tmc/rds/RdsGroupDecoder.h"

#include "engine/tmc/TmcConstants.h"

namespace {

// 8A block B.
constexpr uint16_t kTuningInformationBit = 0x0010;
constexpr uint16_t kSingleGroupBit = 0x0008;
constexpr uint16_t kLowThreeBits = 0x0007;
// 8A block C.
constexpr uint16_t kFirstGroupBit = 0x8000;   // diversion bit of a single group
constexpr uint16_t kSecondGroupBit = 0x4000;  // direction bit of a first or single group
// 3A block C.
constexpr unsigned kVariantShift = 14;
constexpr unsigned kServiceFieldShift = 6;
constexpr uint16_t kServiceFieldMask = 0x3F;
constexpr unsigned kVariantLocationTable = 0;
constexpr unsigned kVariantServiceId = 1;

constexpr unsigned kCountryCodeShift = 12;
constexpr unsigned kGroupTypeShift = 12;
// 12 bits of C and 16 of D give 28 bits per later group.
constexpr uint32_t kFreeFormatChunkHighMask = 0x0FFF;  // C bits 11-0, followed by all of D

// Appends `width` bits of `value` (most significant first) at bit `at` of the record.
void AppendBits(RdsTmcRecord& record, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) {
        const size_t at = record.freeFormatBitCount + i;
        // Only ones are written, so the record's bits must start out zero. With 28 bits already
        // stored, the next one goes to byte 3 under mask 0x08.
        if ((value >> (width - 1 - i)) & 1u)
            record.freeFormatBits[at / 8] |= static_cast<uint8_t>(0x80u >> (at % 8));
    }
    record.freeFormatBitCount = static_cast<uint8_t>(record.freeFormatBitCount + width);
}

// Also used for the first group of a longer message. C = 0x5865 gives direction 1, extent 3 and
// event 101; bit 15 is left to the caller, as its meaning depends on the kind of group.
void SetSingleGroupLayout(RdsTmcRecord& record, const RdsGroup& group) {
    record.direction = (group.c & kSecondGroupBit) ? 1 : 0;
    record.extent = static_cast<uint8_t>((group.c >> 11) & 0x7);
    record.event = static_cast<uint16_t>(group.c & 0x07FF);
    record.location = group.d;
}

}  // namespace

RdsGroupDecoder::RdsGroupDecoder()
    : serviceMask_(tmc::kDefaultServiceMask), sourceTag_(tmc::kDefaultSourceTag) {}

size_t RdsGroupDecoder::Feed(const uint8_t* bytes, size_t count) {
    if (bytes == nullptr) return 0;
    RecursiveLockGuard guard(stateLock_);
    RdsGroup group;
    for (size_t i = 0; i < count; ++i) {
        // The parser keeps an unfinished group between calls, so a group may be spread over
        // several chunks.
        if (parser_.Put(bytes[i], group) && HandleGroup(group)) return i + 1;
    }
    return count;
}

bool RdsGroupDecoder::IsMessageReady() const {
    RecursiveLockGuard guard(stateLock_);
    return ready_;
}

const RdsTmcRecord* RdsGroupDecoder::TakeMessage() {
    RecursiveLockGuard guard(stateLock_);
    if (!ready_) return nullptr;
    ready_ = false;
    // Stamped on taking, not on completion, so a tag set in between still applies.
    message_.sourceTag = sourceTag_;
    return &message_;
}

bool RdsGroupDecoder::HasServiceInfo() const {
    RecursiveLockGuard guard(stateLock_);
    return hasServiceInfo_;
}

bool RdsGroupDecoder::IsServiceAccepted() const {
    RecursiveLockGuard guard(stateLock_);
    if (!hasServiceInfo_ || locationTableNumber_ == 0) return false;
    // Table numbers reach 63 but the mask has 32 bits, so numbers 32 apart share one: table 33
    // tests bit 1, as table 1 does.
    return serviceMask_ == 0 || TestServiceMask(1u << (locationTableNumber_ % 32));
}

// The service mask, source tag and option are settings and survive.
void RdsGroupDecoder::Reset() {
    RecursiveLockGuard guard(stateLock_);
    parser_.Reset();
    hasPi_ = false;
    piCode_ = 0;
    ResetService();
    hasLastTmcGroup_ = false;
    partial_ = Partial();
    ready_ = false;
}

void RdsGroupDecoder::SetServiceMask(uint32_t mask) {
    RecursiveLockGuard guard(stateLock_);
    serviceMask_ = mask;
}

bool RdsGroupDecoder::TestServiceMask(uint32_t bits) const {
    RecursiveLockGuard guard(stateLock_);
    return (bits & serviceMask_) != 0;
}

void RdsGroupDecoder::SetSourceTag(int32_t tag) {
    RecursiveLockGuard guard(stateLock_);
    sourceTag_ = tag;
}

void RdsGroupDecoder::SetOption(uint32_t value) {
    RecursiveLockGuard guard(stateLock_);
    option_ = value;
}

uint32_t RdsGroupDecoder::GetOption() const {
    RecursiveLockGuard guard(stateLock_);
    return option_;
}

bool RdsGroupDecoder::HandleGroup(const RdsGroup& group) {
    // lastTmcGroup_ needs no clearing here: it includes block A, so a group with another PI code
    // cannot equal it.
    if (hasPi_ && group.a != piCode_) {
        // Another station: its service and messages are not this one's.
        ResetService();
        partial_ = Partial();
    }
    hasPi_ = true;
    piCode_ = group.a;

    // Comes after the PI update, so even a group that is ignored here can reveal a change of
    // station.
    if (group.b & tmc::kVersionBBit) return false;
    const uint16_t type = static_cast<uint16_t>(group.b >> kGroupTypeShift);
    if (type == tmc::kGroupTypeServiceInfo) {
        HandleServiceInfo(group);
        return false;
    }
    if (type == tmc::kGroupTypeTmc) return HandleTmcGroup(group);
    return false;
}

void RdsGroupDecoder::HandleServiceInfo(const RdsGroup& group) {
    if (group.d != tmc::kTmcApplicationId && group.d != tmc::kTmcApplicationIdAlt) return;
    const unsigned variant = group.c >> kVariantShift;
    // Bits 11 to 6 of C: 0x0440 is variant 0 with field 17, which makes the location table 17.
    const auto field = static_cast<uint8_t>((group.c >> kServiceFieldShift) & kServiceFieldMask);
    if (variant == kVariantLocationTable) {
        locationTableNumber_ = field;
        // Set by this variant alone; a service ID without a table number does not count as service
        // information.
        hasServiceInfo_ = true;
    } else if (variant == kVariantServiceId) {
        serviceId_ = field;
    }
}

bool RdsGroupDecoder::HandleTmcGroup(const RdsGroup& group) {
    // Stations send every group more than once in a row.
    if (hasLastTmcGroup_ && group == lastTmcGroup_) return false;
    hasLastTmcGroup_ = true;
    lastTmcGroup_ = group;

    if (group.b & kTuningInformationBit) return false;

    // A single group is complete in itself and leaves a multi-group message in progress untouched.
    if (group.b & kSingleGroupBit) {
        RdsTmcRecord record = NewRecord();
        record.singleGroup = true;
        record.durationPersistence = static_cast<uint8_t>(group.b & kLowThreeBits);
        record.diversion = (group.c & kFirstGroupBit) ? 1 : 0;
        SetSingleGroupLayout(record, group);
        Complete(record);
        return true;
    }
    if (group.c & kFirstGroupBit) {
        // A new first group replaces whatever was in progress.
        partial_ = Partial();
        partial_.active = true;
        partial_.continuityIndex = static_cast<uint8_t>(group.b & kLowThreeBits);
        partial_.groups = 1;
        partial_.record = NewRecord();
        partial_.record.continuityIndex = partial_.continuityIndex;
        SetSingleGroupLayout(partial_.record, group);
        return false;
    }
    return HandleLaterGroup(group);
}

bool RdsGroupDecoder::HandleLaterGroup(const RdsGroup& group) {
    if (!partial_.active) return false;
    const auto continuityIndex = static_cast<uint8_t>(group.b & kLowThreeBits);
    const bool second = (group.c & kSecondGroupBit) != 0;
    const int toCome = (group.c >> 12) & 0x3;
    // The second group may announce any number to come, and each one after it must announce one
    // less: 2, 1, 0 fits, while 2, 0 means a group was lost. A mismatch drops the whole message,
    // since its free-format bits would have a gap.
    const bool fits = continuityIndex == partial_.continuityIndex &&
                      second == (partial_.groups == 1) &&
                      (partial_.groups == 1 || toCome == partial_.groupsToCome - 1) &&
                      partial_.groups < tmc::kMaxGroupsPerMessage;
    if (!fits) {
        partial_ = Partial();
        return false;
    }
    const uint32_t chunk = ((group.c & kFreeFormatChunkHighMask) << 16) | group.d;
    AppendBits(partial_.record, chunk, tmc::kFreeFormatBitsPerGroup);
    ++partial_.groups;
    partial_.groupsToCome = toCome;
    if (toCome != 0) return false;
    // Complete copies the record, so it must run before partial_ is cleared.
    Complete(partial_.record);
    partial_ = Partial();
    return true;
}

RdsTmcRecord RdsGroupDecoder::NewRecord() const {
    RdsTmcRecord record;
    record.piCode = piCode_;
    // The top four bits of the PI code: 0xD318 gives 13.
    record.countryCode = static_cast<uint8_t>(piCode_ >> kCountryCodeShift);
    return record;
}

// Overwrites an earlier message even if nobody took it.
void RdsGroupDecoder::Complete(const RdsTmcRecord& record) {
    message_ = record;
    // The service information as it stands now: a station may announce its table while a
    // multi-group message is under way, and the message is meant for that table.
    message_.locationTableNumber = locationTableNumber_;
    message_.serviceId = serviceId_;
    ready_ = true;
}

// With table number 0 and no service information, IsServiceAccepted stays false until the next
// location table arrives, whatever the mask.
void RdsGroupDecoder::ResetService() {
    hasServiceInfo_ = false;
    locationTableNumber_ = 0;
    serviceId_ = 0;
}
