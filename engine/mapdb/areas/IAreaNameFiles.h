#pragma once
// What the area database needs of the map's file set to name countries and federal
// states: the map's "Countries.fsr" and "FederalStates.fsr" readers (null when absent).
class FsrFile;

class IAreaNameFiles {
public:
    virtual ~IAreaNameFiles() = default;
    virtual const FsrFile* GetCountriesFile() const = 0;
    virtual const FsrFile* GetFederalStatesFile() const = 0;
};
