#pragma once
// The steps that put one file of the demo tree in place, each from its source after checking
// it the way the program will read it. A failed step throws SourceError and leaves the
// target as it was.
#include <string>

namespace demodata {

// A settings document (UTF-8 XML): it must parse, have the root "Settings" and name the
// product and version the settings store accepts. The profile's values for this document
// (by file name) are put over it, then the demo's values of `values` (written by the
// targets step; a "GPSLogFile" value must name a log of the target's "Demo" folder); without
// any, the source is copied byte for byte.
void InstallSettings(const std::string& source, const std::string& target, const std::string& profiles,
                     const std::string& profile, const std::string& values = {});

// An INI-style profile file: UTF-8, CR LF line ends, every line a section header, a
// "key=value" line inside a section, a ";" comment or empty. The profile's values for this
// file ("/Section/Key", first section and key of the name, as the reader takes them) replace
// the values of their lines; the rest is copied byte for byte. Without profiles: a copy.
void InstallProfileFile(const std::string& source, const std::string& target, const std::string& profiles = {},
                        const std::string& profile = {});

// Any file, copied byte for byte.
void InstallCopy(const std::string& source, const std::string& target);

// The folder packed into one SFS archive, entries in sorted order.
void InstallArchive(const std::string& folder, const std::string& target);

// The demo map: the region description (data/region/demo.region) generated into OSM data
// and compiled with the mapping tables of data/map into one ".map" archive.
void InstallMap(const std::string& region, const std::string& target);
// The traffic messages' location table of the same compiled map ("EUC2SFN.SFS").
void InstallTmcLocations(const std::string& region, const std::string& target);

// The program's POI category file from data/map/poi-categories.txt, checked against the
// category rules of data/map/mapping.txt beside it.
void InstallPoiCategories(const std::string& source, const std::string& target);

// The traffic simulation's replay file: RDS text made from a broadcast description
// (data/tmc/broadcast.txt, read by TmcBroadcastWriter), its locations named by road and
// point as the map compiled from the region names them (the demo tree's map row).
void InstallBroadcast(const std::string& source, const std::string& target, const std::string& region = {});

}  // namespace demodata
