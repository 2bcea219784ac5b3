#pragma once
// A walk over the route file names of a catalogue whose names match a filter.
#include <cstdint>
#include <string>

class IRouteFileIterator {
public:
    virtual ~IRouteFileIterator() = default;
    virtual bool Next() = 0;
    // The current file name without its extension; empty when not valid or without dot.
    virtual const std::wstring* GetCurrent() = 0;
    virtual bool IsValid() = 0;
    // The index of the current name in the catalogue's list; -1 when not valid.
    virtual int GetIndex() = 0;
    // Eight values the name filter filled for the current entry.
    virtual const uint32_t* GetMatchInfo() = 0;
    virtual void Rewind() = 0;
    // The whole file name, extension included: what the filter matches.
    virtual std::wstring* GetEntryName(std::wstring* out, const std::wstring& entry) = 0;
};
