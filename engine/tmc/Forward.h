#pragma once
// Forward declarations of the traffic-message engine's shared types.

class TmcComponent;
struct TmcNoValue;
template <class Arg>
class LockedListenerList;
template <class Arg>
using TmcListeners = LockedListenerList<Arg>;
struct RouteBlockEntry;
struct TmcEventInfo;
class TmcEvent;
struct TmcMessageContent;
class TmcMessage;
struct TmcMessageChange;
class ITMCManager;
class GpsTmcByteSource;
