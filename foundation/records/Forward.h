#pragma once
// Forward declarations of the settings-text records.

class RoutingSpeedProfile;
class RoutingPreferenceFactors;
class LaneConnectivityRecord;
class LaneConnectivityRecordPtr;
struct LaneConnectivityFields;
