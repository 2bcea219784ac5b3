#pragma once
// What street results and the address view take from the address database that made them:
// its map and its street element file. Both must outlive the results.
class MapDatabase;
class StreetElementFile;

class IStreetResultOwner {
public:
    virtual ~IStreetResultOwner() = default;
    virtual MapDatabase& GetMapDatabase() = 0;
    // Open only when the map has one of the current version.
    virtual StreetElementFile& GetStreetElementFile() = 0;
};
