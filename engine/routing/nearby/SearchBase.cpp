/*
 * Holds the configuration and progress state that concrete searches share, while First, Next and
 * Clone come from the derived class. CreateSearch builds on Clone, and Skip on First and Next.
 */
#include "engine/routing/nearby/SearchBase.h"

#include <utility>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"

SearchBase::SearchBase(const wchar_t* name, int level) : name_(name != nullptr ? name : L""), level_(level) {}

SearchBase::~SearchBase() = default;

// The options object is not copied whole: its one flag is carried over in the body.
SearchBase::SearchBase(const SearchBase& other)
    : ISearchPrototype(),
      name_(other.name_),
      level_(other.level_),
      coreLink_(other.coreLink_),
      runsOnWorker_(other.runsOnWorker_),
      databaseInfo_(other.databaseInfo_),
      resultPosition_(other.resultPosition_),
      queryStatus_(other.queryStatus_),
      prepared_(other.prepared_) {
    options_.reportQueryStatus = other.options_.reportQueryStatus;
}

SearchBase& SearchBase::operator=(const SearchBase& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    level_ = other.level_;
    runsOnWorker_ = other.runsOnWorker_;
    coreLink_ = other.coreLink_;
    databaseInfo_ = other.databaseInfo_;
    resultPosition_ = other.resultPosition_;
    prepared_ = other.prepared_;
    options_.reportQueryStatus = other.options_.reportQueryStatus;
    return *this;
}

// Clone copies this object, so the new name and level are put in place first and restored
// afterwards. A null name or a level of -1 keeps the current value. The prepared flag is cleared
// because the copy would otherwise inherit it.
SearchBasePtr SearchBase::CreateSearch(const wchar_t* name, int level) {
    std::wstring keptName = name_;
    const int32_t keptLevel = level_;
    if (name != nullptr) name_ = name;
    if (level != -1) level_ = level;
    std::unique_ptr<SearchBase> clone = Clone();
    name_ = std::move(keptName);
    level_ = keptLevel;
    if (!clone) return SearchBasePtr();
    clone->prepared_ = false;
    return SearchBasePtr(clone.release());
}

// Restarts the search through First, so earlier progress is lost. Skip(5) on three results returns
// 3, and Skip(0) still returns 1 if there is a result.
unsigned SearchBase::Skip(unsigned count) {
    GeoResultPtr result;
    First(result);
    if (!result) return 0;
    unsigned n = 1;
    while (n < count) {
        Next(result);
        if (!result) break;
        ++n;
    }
    return n;
}

void SearchBase::SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) { coreLink_ = std::move(link); }

void SearchBase::Reset() {
    resultPosition_.fill(0);
    queryStatus_.fill(0);
}

// The first call returns false and later ones true, so a caller can do its one-time setup on
// false.
bool SearchBase::Prepare() { return std::exchange(prepared_, true); }

void SearchBase::SetDatabaseInfo(const SearchDatabaseInfoPtr& info) { databaseInfo_ = info; }
