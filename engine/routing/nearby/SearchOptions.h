#pragma once
// The options the address search facade hands on to every search it starts.

class SearchOptions {
public:
    virtual ~SearchOptions() = default;
    // Whether the address database queries fill the search's query status.
    bool reportQueryStatus = false;
};
