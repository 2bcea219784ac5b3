#pragma once
// The navigation-server configuration: where the map database is, the data paths below it,
// the interface language and the selectable databases. It comes with the navigation core,
// which registers its creator with the onboard server; tests give a fake.
#include <string>
#include <vector>

#include "foundation/components/LockedListenerList.h"

class NavServerConfig {
public:
    // Asked before the database location changes; a listener accepts by setting the flag.
    using ChangeListeners = LockedListenerList<bool*>;

    virtual ~NavServerConfig() = default;

    // The guidance rule archive; "_FOOT" wins over "_FSE".
    virtual std::wstring GetZiduvavArchivePath(bool fse, bool foot) = 0;
    virtual bool HasDatabase() = 0;
    virtual void SetDatabaseLocation(const wchar_t* location) = 0;
    // The first "lvl" file in "/maps" of the location; empty when there is none.
    virtual std::wstring GetLevelFile() = 0;
    // The first "rd" file in "/kwa" of the location; empty when there is none.
    virtual std::wstring GetKwaFile() = 0;
    // The location's "/tmc" folder.
    virtual std::wstring GetTmcDirectory() = 0;
    // The program's own "/tmc" folder.
    virtual std::wstring GetProgramTmcDirectory() = 0;
    virtual int GetLanguage() = 0;
    // Locations of the selectable databases; rebuilt on request or when none was built.
    virtual std::vector<std::wstring> GetDatabaseList(bool refresh) = 0;

    ChangeListeners& GetChangeListeners() { return changeListeners_; }

private:
    ChangeListeners changeListeners_;
};
