#pragma once
// The telephone number, web address and fax number that map data attaches to a POI: its
// text attribute 7, entries separated by "|", each a key directly followed by its value.
class CGUIString;
class GeoResult;

// "phone=", "www=" and "fax=" entries set their field (a later entry overwrites an earlier
// one); other entries are ignored. Without attribute 7 phone and web address are emptied
// and the fax is left as it was.
void ReadPoiContacts(GeoResult& poi, CGUIString& phone, CGUIString& webAddress, CGUIString& fax);
