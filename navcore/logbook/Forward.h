#pragma once
// Forward declarations of the logbook's classes.

class ILogbookCore;
class LogFacilityImpl;
struct LogbookColumnTitles;
struct LogbookRecordValues;
struct RecordSignatureKey;
