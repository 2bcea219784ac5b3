#pragma once
// Forward declarations of the traffic-message engine's shared types.

class TmcComponent;
struct TmcNoValue;
template <class Arg>
class TmcListeners;
struct RouteBlockEntry;
struct TmcEventInfo;
class TmcEvent;
struct TmcMessageContent;
class TmcMessage;
struct TmcMessageChange;
class ITMCManager;
class GpsTmcByteSource;
