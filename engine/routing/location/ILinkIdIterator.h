#pragma once
// A sequence of link ids handed over to build a location from several links.
#include <cstdint>

class ILinkIdIterator {
public:
    virtual ~ILinkIdIterator() = default;
    virtual bool IsValid() const = 0;
    virtual int32_t Current() const = 0;
    virtual void Next() = 0;
};
