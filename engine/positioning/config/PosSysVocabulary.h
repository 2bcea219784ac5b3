#pragma once
// Every name of the positioning configuration file, defined once: the file, its main
// section, the default sections the modules use, the keys, key patterns and default texts.

namespace possys {

inline constexpr wchar_t kFileName[] = L"spgps.ini";
inline constexpr wchar_t kMainSection[] = L"PosSys";

// Default section names, one per record type.
inline constexpr wchar_t kDefaultPositioner[] = L"Default Positioner";
inline constexpr wchar_t kDefaultMapMatcher[] = L"Default MapMatcher";
inline constexpr wchar_t kDefaultSimulation[] = L"Default Simulation";
inline constexpr wchar_t kDefaultSensor[] = L"Default Sensor Gps";
inline constexpr wchar_t kDefaultParser[] = L"Default Sensor Gps Parser";
inline constexpr wchar_t kDefaultConnection[] = L"Default Sensor Gps Serial";

// Keys of the main section.
inline constexpr wchar_t kKeyIni[] = L"Ini";
inline constexpr wchar_t kKeyPositioner[] = L"Positioner";
inline constexpr wchar_t kKeyMapMatcher[] = L"MapMatcher";
inline constexpr wchar_t kKeySimulation[] = L"Simulation";
inline constexpr wchar_t kKeySensorPattern[] = L"Sensor%d";

// Keys of a sensor section.
inline constexpr wchar_t kKeyParser[] = L"Parser";
inline constexpr wchar_t kKeyConnection[] = L"Connection";
inline constexpr wchar_t kKeyDataType[] = L"DataType";

// Keys of a connection section.
inline constexpr wchar_t kKeyConnectionType[] = L"ConnectionType";
inline constexpr wchar_t kKeyPort[] = L"Port";
inline constexpr wchar_t kKeyBaudRate[] = L"BaudRate";
inline constexpr wchar_t kKeyTimeOut[] = L"TimeOut";
inline constexpr wchar_t kKeyReadMode[] = L"ReadMode";
inline constexpr wchar_t kKeyType[] = L"Type";  // also a key of a parser section
inline constexpr wchar_t kKeyChannel[] = L"Channel";

// Key of the simulation section.
inline constexpr wchar_t kKeySpeed[] = L"Speed";

// Keys of the map matcher section.
inline constexpr wchar_t kKeyIgnoreOneWay[] = L"IgnoreOneWay";
inline constexpr wchar_t kKeyGpsMode[] = L"GpsMode";

// Keys of the positioner section.
inline constexpr wchar_t kKeyMatchedPositionLogPattern[] = L"MatchedPositionLog%d";

// Keys of a parser section.
inline constexpr wchar_t kKeyAutoDetectEnabled[] = L"AutoDetectEnabled";
inline constexpr wchar_t kKeyAutoDetectTimeout[] = L"AutoDetectTimeout";
inline constexpr wchar_t kKeyStartDelimiter[] = L"StartDelimiter";
inline constexpr wchar_t kKeyEndDelimiter[] = L"EndDelimiter";
inline constexpr wchar_t kKeyChecksumDelimiter[] = L"ChecksumDelimiter";
inline constexpr wchar_t kKeyFieldDelimiter[] = L"FieldDelimiter";
inline constexpr wchar_t kKeyInputPattern[] = L"Input%d";
// Formatted "%s%d" with 1, 2, ...: the sentence-format sections a parser tries in order.
inline constexpr wchar_t kKeyParserFormat[] = L"ParserFormat";
inline constexpr wchar_t kKeyParserFormat1[] = L"ParserFormat1";
inline constexpr wchar_t kKeyParserFormat2[] = L"ParserFormat2";
inline constexpr wchar_t kDefaultParserFormat1[] = L"NMEA";

// Default texts.
inline constexpr wchar_t kDefaultDataType[] = L"GPS";
inline constexpr wchar_t kDefaultMatchedPositionLog1[] =
    L"GPRMC,utctime,,latitude,ns,longitude,ew,speed,course,,,,,";
inline constexpr wchar_t kDefaultDemoFile[] = L"GPSDemoFile.txt";
inline constexpr wchar_t kDefaultStartDelimiter[] = L"$";
inline constexpr wchar_t kDefaultEndDelimiter[] = L"^0D^0A";
inline constexpr wchar_t kDefaultChecksumDelimiter[] = L"*";
inline constexpr wchar_t kDefaultFieldDelimiter[] = L",";
inline constexpr wchar_t kDefaultInput1[] =
    L"GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,";
inline constexpr wchar_t kDefaultInput2[] = L"GPVTG,course,,,,,,speed,";
inline constexpr wchar_t kDefaultPortPrefix[] = L"COM";
inline constexpr wchar_t kDefaultParserName[] = L"Parser";


}  // namespace possys
