#pragma once
// Forward declarations of the traffic receivers' device side.

class TmcLineQueue;
class RdsTmcReceiver;
class GpsTmcLineSplitter;
class GpsTmcDevice;
class GpsTmcSerialDevice;
class GpsTmcRecordingDevice;
class GpsTmcReceiver;
