#pragma once
// The manoeuvres of a calculated route as the route description lists them: one entry per
// advice in route order, with a cursor that runs off either end.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class IAdvice;

struct RouteAdviceEntry {
    // Its route items feed the avoidance of a route section.
    std::shared_ptr<IAdvice> advice;
    // The advice's text up to its arrival mark.
    std::wstring text;
    // The text had an arrival mark: the arrival at the leg's target.
    bool destination = false;
    // Of the map element where the advice stands; -1 when unknown.
    int32_t elementClass = -1;
};

class RouteAdviceList {
public:
    RouteAdviceList() = default;
    RouteAdviceList(const RouteAdviceList&) = delete;
    RouteAdviceList& operator=(const RouteAdviceList&) = delete;
    virtual ~RouteAdviceList() = default;

    void Append(RouteAdviceEntry entry) { entries_.push_back(std::move(entry)); }
    size_t Count() const { return entries_.size(); }

    // Moves a valid cursor on; whether it is still valid.
    virtual bool Next();
    // The entry under a valid cursor, otherwise the shared empty entry.
    virtual const RouteAdviceEntry& Current() const;
    virtual bool IsValid() const { return cursor_ != entries_.end(); }
    // Invalid from the first entry; from the invalid position, the last entry.
    virtual bool Previous();
    virtual bool First();

private:
    std::list<RouteAdviceEntry> entries_;
    std::list<RouteAdviceEntry>::iterator cursor_ = entries_.end();
};
