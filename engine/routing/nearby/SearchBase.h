#pragma once
// The resumable search object that every search implements: configured with a name, a
// match level and (in the facade) the core link, then asked for its results one at a time
// (First, then Next until a null result). A search is not locked: one thread uses it at a
// time, and the search worker runs its own clone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/ISearchPrototype.h"
#include "engine/routing/nearby/SearchOptions.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class SearchBase : public ISearchPrototype {
public:
    using MatchInfo = std::array<int32_t, 8>;

    // A null name is the empty name.
    SearchBase(const wchar_t* name, int level);
    ~SearchBase() override;
    // A member-wise duplicate: the handles cloned, the prepared flag kept.
    SearchBase(const SearchBase& other);
    // Takes over everything but the query status.
    SearchBase& operator=(const SearchBase& other);

    const wchar_t* GetName() const override { return name_.c_str(); }
    // The clone carries the new name and level; this object is unchanged afterwards but
    // altered while Clone runs, so no other use of it may run meanwhile.
    SearchBasePtr CreateSearch(const wchar_t* name, int level) override;
    int GetLevel() const override { return level_; }

    // Steps over count results (at least one when there is one) and returns how many it
    // passed; the search stays on the last of them.
    virtual unsigned Skip(unsigned count);
    virtual void SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link);
    // Restarts the search: the first result, or null when there is none.
    virtual void First(GeoResultPtr& out) = 0;
    // The following result, or null at the end.
    virtual void Next(GeoResultPtr& out) = 0;
    // Whether the search has what it needs to run.
    virtual bool CanStart() { return true; }
    // Clears the match information and the query status.
    virtual void Reset();
    // Returns whether the search was already prepared, and marks it prepared.
    virtual bool Prepare();
    // An independent duplicate that may run on another thread; null when memory is short.
    virtual std::unique_ptr<SearchBase> Clone() const = 0;

    const quor::IntfPtr<IRariDidCoreLink>& GetCoreLink() const { return coreLink_; }
    bool RunsOnWorker() const { return runsOnWorker_; }
    void SetRunsOnWorker(bool onWorker) { runsOnWorker_ = onWorker; }
    const SearchDatabaseInfoPtr& GetDatabaseInfo() const { return databaseInfo_; }
    void SetDatabaseInfo(const SearchDatabaseInfoPtr& info);
    MatchInfo& ResultPosition() { return resultPosition_; }
    MatchInfo& QueryStatus() { return queryStatus_; }
    bool IsPrepared() const { return prepared_; }
    SearchOptions& Options() { return options_; }
    const SearchOptions& Options() const { return options_; }

protected:
    // Searches that try variants of their text write them here; null is the empty name.
    void SetName(const wchar_t* name) { name_ = name != nullptr ? name : L""; }

private:
    std::wstring name_;
    int32_t level_;
    quor::IntfPtr<IRariDidCoreLink> coreLink_;
    bool runsOnWorker_ = false;
    SearchDatabaseInfoPtr databaseInfo_;
    MatchInfo resultPosition_{};
    MatchInfo queryStatus_{};
    bool prepared_ = false;
    SearchOptions options_;
};
