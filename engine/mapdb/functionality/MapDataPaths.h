#pragma once
// Where the map data named by "RariDid.ini" lies: the map archive or map data folder and,
// derived from it, the road-network file, the level file and the traffic-message folder,
// plus the folder of the voice sentences. Choices made through the dialogs are written back
// to the INI file.
#include <cstdint>
#include <string>

class MapDataPaths {
public:
    MapDataPaths(const wchar_t* iniFile, const wchar_t* secondConfigFile);
    virtual ~MapDataPaths() = default;

    [[nodiscard]] virtual bool BrowseForMap();
    [[nodiscard]] virtual bool SetMapFile(const wchar_t* path);
    [[nodiscard]] virtual bool SetMapPath(const wchar_t* path);
    virtual void SetMode(int mode) { mode_ = mode; }
    virtual const wchar_t* GetMapFile() { return mapFile_.c_str(); }
    virtual const wchar_t* GetMapPath() { return mapPath_.c_str(); }
    virtual const wchar_t* GetKwaFile() { return kwaFile_.c_str(); }
    virtual const wchar_t* GetLevelFile() { return levelFile_.c_str(); }
    virtual const wchar_t* GetTmcFolder() { return tmcFolder_.c_str(); }
    virtual const wchar_t* GetIniFile() { return iniFile_.c_str(); }
    // Asks for the folder when none is known yet; empty when the user cancelled.
    virtual const wchar_t* GetSoundsPath();
    virtual const wchar_t* GetSecondConfigFile() { return secondConfigFile_.c_str(); }
    virtual int GetMode() { return mode_; }
    virtual const wchar_t* GetDriveRoot() { return nullptr; }
    virtual bool IsDataFolderFile();
    virtual void SetWriteBack(bool writeBack) { writeBack_ = writeBack; }
    virtual bool GetWriteBack() { return writeBack_; }

    const wchar_t* GetMapFolder() const { return mapFolder_.c_str(); }
    // The sounds folder as read or chosen so far, without asking the user.
    const wchar_t* GetKnownSoundsPath() const { return soundsPath_.c_str(); }

private:
    bool SetPathsFromMapFile(const std::wstring& path);

    std::wstring iniFile_;
    std::wstring mapFile_;
    std::wstring mapPath_;
    std::wstring kwaFile_;
    std::wstring levelFile_;
    std::wstring tmcFolder_;
    std::wstring soundsPath_;
    std::wstring secondConfigFile_;
    std::wstring mapFolder_;
    int32_t mode_ = 0;
    bool writeBack_ = true;
};
