#pragma once
// Forward declarations of the RDS decoding and receiving types.

struct RdsGroup;
struct RdsTmcRecord;
struct TmcStationEvent;
class RdsTextParser;
class RdsRawLog;
class RdsGroupDecoder;
class RdsByteSource;
class ITmcTuner;
class RdsReceiverBase;
class RdsReceiver;
class RdsDecodingReceiver;
class RdsFileReceiver;
class RdsStreamReceiver;
struct TunerQuality;
class TunerEventSource;
class TunerController;
