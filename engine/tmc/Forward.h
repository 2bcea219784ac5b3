#pragma once
// Forward declarations of the traffic-message engine's shared types.

class TmcComponent;
struct TmcNoValue;
template <class Arg>
class TmcListeners;
