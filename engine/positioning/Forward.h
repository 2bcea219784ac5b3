/*
 * Introduces the positioning types by name, so that a header using only pointers or references to
 * them needs no full definition and headers can refer to each other without an include cycle.
 * Creating an object, deriving from a type or calling its members still takes the defining header.
 */
#pragma once
// Forward declarations of the positioning engine's types.
#include <cstdint>

class ConfigRecord;
// The template has to be declared ahead of the two aliases, which fix its number type to int32_t
// and float.
template <class T>
struct ConfigNumberParam;
using ConfigIntParam = ConfigNumberParam<int32_t>;
using ConfigFloatParam = ConfigNumberParam<float>;
class ConfigStringParam;
class PositionerAttachment;
class PositionerRecord;
class MapMatcherRecord;
class SimulationRecord;
class SensorRecord;
class ParserRecord;
class ConnectionRecord;
class SerialConnectionRecord;
class CanConnectionRecord;
class MostConnectionRecord;
class GalaConnectionRecord;

class IPosSysModule;
class MapMatcherModule;
struct MatchReport;
class PositioningService;
class SensorRunner;
class MatchedPositionLog;
class RouteIteratorCursor;
class RouterRoadGraph;
class PosSysConfig;
class ConfigListener;
struct ConfigRegistration;
class SectionHolder;
class SectionHolderFactory;
class PositionerSection;
class MapMatcherSection;
class SimulationSection;
class SensorSection;
class ParserSection;
class SerialSection;
class CanSection;
class MostSection;
class GalaSection;

// With its underlying type given, the enum is complete here and can be held by value; its
// definition must name the same type.
enum class ParserFormatType : uint8_t;
struct TemplateField;
struct SentenceTemplate;
class ParserFormat;
class ISentenceParser;
class SentenceParser;
struct FormatCandidate;
class FormatDetector;

struct SerialSettings;
class SerialLine;
struct ComPortInfo;
class ComPortMap;
struct GpsPortNames;
class GpsLogHost;
class PositionSource;
class ParserSource;
class DemoFileSource;
class TextFeedSource;
class ConnectionSource;
class SerialPortSource;
class GpsDriverSource;

class GpsCoreLink;
class GpsTmcAttachment;
class GPSManagerImpl;
class GPSPositionImpl;
class RoadGradient;
