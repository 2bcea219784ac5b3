#pragma once
// The COM ports that the device's active drivers provide, ascending by port number, with
// each driver's key name and friendly name, and a cursor for walking them.
#include <map>
#include <string>

struct ComPortInfo {
    int port = 0;
    std::wstring keyName;
    std::wstring friendlyName;
};

class ComPortMap {
public:
    // Keeps an entry already there for the same number.
    void Insert(const ComPortInfo& info);
    void Clear();
    bool Empty() const { return ports_.empty(); }
    const std::map<int, ComPortInfo>& Entries() const { return ports_; }

    void Rewind() { cursor_ = ports_.begin(); }
    // False when the cursor already stands at the end.
    bool Next();
    int GetPort() const;  // -1 at the end
    std::wstring GetKeyName() const;
    std::wstring GetFriendlyName() const;

private:
    std::map<int, ComPortInfo> ports_;
    std::map<int, ComPortInfo>::const_iterator cursor_ = ports_.end();
};

// Empties the map and fills it from the registry's active drivers whose "Name" has the
// form "COM<n>:".
void EnumerateComPorts(ComPortMap& map);
