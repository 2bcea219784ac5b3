#pragma once
// Names of the GPS log files, from the current UTC date and time.
#include <string>

// What the GPS manager's log names need from above: whether the navigation core is open,
// and the program folder (closing backslash kept). Implemented by the application side.
class GpsLogHost {
public:
    virtual ~GpsLogHost() = default;
    virtual bool IsCoreOpen() const = 0;
    virtual std::wstring GetProgramFolder() const = 0;
};

// "<folder><prefix><d>-<m>-<yyyy> <h>-<m>-<s>.txt"; empty without a prefix, a host or an
// open core.
std::wstring MakeGpsLogName(const wchar_t* prefix, const GpsLogHost* host);
// "<prefix>_Log_<d>-<m>-<yyyy>_<h>-<m>.txt".
std::wstring MakeDefaultLogName(const std::wstring& prefix);
// An empty path becomes the default name; a bare name then lies in the program folder.
void CompleteLogPath(std::wstring& path, const std::wstring& prefix);
