#pragma once
// The engine's error component numbers: the first field of every thread error record.

namespace errc {

constexpr int kGuidance = 1;
constexpr int kKeyedRecordFiles = 2;
constexpr int kMapRendering = 8;
constexpr int kParserSources = 6;
constexpr int kTrafficMessages = 9;
constexpr int kMapDatabase = 11;
constexpr int kNameMatching = 12;
constexpr int kRoutingNetwork = 13;
constexpr int kSfsArchives = 15;
constexpr int kOnboardServer = 102;
constexpr int kPositioning = 103;
constexpr int kPositioningConfig = 403;
constexpr int kNavServerConfig = 404;

}  // namespace errc
