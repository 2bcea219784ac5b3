#pragma once
// Forward declarations of the message service.

struct TmcFreeFormat;
struct TmcLocationChain;
struct TmcMessageKey;
class TmcMessageBuilder;
struct TmcDecodedMessage;
class TmcMessageStore;
struct TmcStoreChange;
class TmcMessageService;
struct TmcServiceStats;
