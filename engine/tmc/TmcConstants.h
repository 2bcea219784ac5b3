#pragma once
// Rules of the traffic-message code that are our own choice rather than given by the RDS
// data or the device: the shape of the RDS text, the TMC group layout we decode, the
// message service's limits and the layout of the table archives. Every reader, writer and test uses these, so a change is made here once.
// Developer note: values marked "ours" may change between releases; nothing stored on the
// card depends on them except the raw RDS text, whose shape (16 hexadecimal digits per
// group, anything else separating groups) must stay readable.
#include <cstddef>
#include <cstdint>

namespace tmc {

// RDS text: one group is exactly this many hexadecimal digits, blocks A to D of 4 each.
constexpr size_t kGroupDigits = 16;

// Avoid kind of a message entry: the driver may avoid an open message or lift an avoided one;
// one no longer on the route has no choice.
constexpr int kAvoidKindOpen = 0;
constexpr int kAvoidKindAvoided = 1;
constexpr int kAvoidKindNoChoice = 2;

// Group types we decode (block B bits 15-12; version A when bit 11 is clear).
constexpr uint16_t kGroupTypeServiceInfo = 3;
constexpr uint16_t kGroupTypeTmc = 8;
constexpr uint16_t kVersionBBit = 0x0800;

// Block D of a 3A group that announces the TMC service (the RDS-TMC application ids).
constexpr uint16_t kTmcApplicationId = 0xCD46;
constexpr uint16_t kTmcApplicationIdAlt = 0xCD47;

// A multi-group message: the first group plus at most four more, 28 free-format bits in
// each of those.
constexpr int kMaxGroupsPerMessage = 5;
constexpr size_t kFreeFormatBitsPerGroup = 28;
constexpr size_t kMaxFreeFormatBits = (kMaxGroupsPerMessage - 1) * kFreeFormatBitsPerGroup;

// A decoder is created with these (accepted-service mask 0 = every service with a table).
constexpr uint32_t kDefaultServiceMask = 0;
constexpr int32_t kDefaultSourceTag = 1;

// Message service: records waiting for the worker (the oldest is dropped when full), stored
// messages (new ones are skipped when full), and how often expiry is checked.
constexpr size_t kRecordQueueCapacity = 256;
constexpr size_t kMaxMessages = 1000;
constexpr uint32_t kExpiryCheckMs = 60000;
// Lifetime of a message by its duration/persistence value 0 to 7, in minutes.
constexpr uint32_t kPersistenceMinutes[8] = {15, 15, 30, 60, 120, 180, 240, 1440};

// Free-format labels 0 to 15 and the bits of their values, as broadcasters code them
// (ALERT-C): 14 separates the sub-messages of a message, 15 is reserved and has no known
// content, so nothing after it can be read.
constexpr uint8_t kFreeFormatLabelBits[16] = {3, 3, 5, 5, 5, 8, 8, 8, 8, 11, 16, 16, 16, 16, 0, 0};
constexpr uint8_t kLabelDuration = 0;
constexpr uint8_t kLabelControl = 1;
constexpr uint8_t kLabelQuantifier5 = 4;
constexpr uint8_t kLabelQuantifier8 = 5;
constexpr uint8_t kLabelSupplementary = 6;
constexpr uint8_t kLabelAdditionalEvent = 9;
constexpr uint8_t kLabelSeparator = 14;
constexpr uint8_t kLabelReserved = 15;
// Control codes (label 1). 0, 1, 3 and 4 change the urgency, the duration type and the
// spoken flag, none of which a stored message carries.
constexpr uint8_t kControlUrgencyUp = 0;
constexpr uint8_t kControlUrgencyDown = 1;
constexpr uint8_t kControlDirectionality = 2;  // one direction <-> both, from the event's own
constexpr uint8_t kControlDurationType = 3;
constexpr uint8_t kControlSpoken = 4;
constexpr uint8_t kControlDiversion = 5;
constexpr uint8_t kControlExtentPlus8 = 6;
constexpr uint8_t kControlExtentPlus16 = 7;
constexpr size_t kMaxAdditionalEvents = 7;
constexpr size_t kMaxSupplementary = 4;

// Location chains and the links of a message.
constexpr size_t kMaxChainSteps = 64;
constexpr size_t kMaxBlockEntries = 4096;
constexpr size_t kMaxLinksPerList = 256;
constexpr uint32_t kMaxLinkId = (1u << 28) - 1;
constexpr uint32_t kLinkDirAlong = 1;
constexpr uint32_t kLinkDirBoth = 2;
constexpr uint32_t kLinkDirAgainst = 3;

// Message texts 1 to 8, each at most this many characters.
constexpr int kTextCount = 8;
constexpr size_t kMaxTextLength = 255;
constexpr int kTextKindRoad = 1;
constexpr int kTextKindArea = 2;

// Table archives: UTF-8 text entries, ";" between fields, "#" starts a comment line.
constexpr size_t kMaxTableLineBytes = 4096;
constexpr char kFieldSeparator = ';';
constexpr char kCommentMark = '#';
inline constexpr const wchar_t* kLocationArchive = L"EUC2SFN.SFS";
inline constexpr const wchar_t* kEventArchivePrefix = L"Events_";
inline constexpr const wchar_t* kEventArchiveSuffix = L".SFS";
inline constexpr const wchar_t* kTablesEntry = L"Tables.txt";
inline constexpr const wchar_t* kRoadsEntry = L"Roads.txt";
inline constexpr const wchar_t* kPointsEntry = L"Points.txt";
inline constexpr const wchar_t* kEventsEntry = L"Events.txt";
inline constexpr const wchar_t* kPhrasesEntry = L"Phrases.txt";
inline constexpr const wchar_t* kSupplementaryEntry = L"Supplementary.txt";
// Largest table entry read into memory.
constexpr uint32_t kMaxTableEntryBytes = 64u * 1024u * 1024u;

// Event icon names come from card data: at most this long, no separators, no "..".
constexpr size_t kMaxIconNameLength = 64;

// Tuner side. Everything that comes from the air or a serial line is bounded: the queued
// RDS and GPS text (the oldest whole lines go first), alternative-frequency lists, station
// names and texts. PI codes are 16 bits; anything larger is not a station.
constexpr size_t kLineQueueBytes = 64u * 1024u;
constexpr size_t kMaxAlternativeFrequencies = 25;
constexpr size_t kMaxStationNameLength = 64;
constexpr size_t kMaxTunerTextLength = 64;
constexpr int32_t kMaxPiCode = 0xFFFF;
// Direct tuning accepts the FM band only, in units of 100 kHz.
constexpr int32_t kMinTuneFrequency = 875;
constexpr int32_t kMaxTuneFrequency = 1080;
// GPS-TMC receiver: longest line kept (longer ones are dropped whole), how long RDS lines
// count as fresh reception, and the health it reports then.
constexpr size_t kMaxDeviceLineBytes = 255;
constexpr uint32_t kRdsFreshMs = 10000;
constexpr int32_t kGpsTmcGoodHealth = 10;

}  // namespace tmc
