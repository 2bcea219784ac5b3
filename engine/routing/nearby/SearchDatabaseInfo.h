#pragma once
// The address search facade's information on the open address database, which it hands to
// every search before a run. The facade gives it its accessors.

class SearchDatabaseInfo {
public:
    virtual ~SearchDatabaseInfo() = default;
};
