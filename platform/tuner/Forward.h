#pragma once
// Forward declarations of the TMC tuner layer.

namespace platform {
class TmcTunerEvents;
class TmcTunerLibrary;
struct TunerGroup;
struct TunerStation;
struct TunerCommand;
class TunerSimulator;
}  // namespace platform
