#pragma once
// A search that lists the children of one result (the crossings or house numbers of a
// street, the streets of a federal state, the places of a street) through an address index
// query, each record turned into a result linked under the link parent.
#include <cstdint>
#include <new>

#include "engine/addressdb/index/Forward.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/NamedSearch.h"

class IAddressIndex;

class ResultListSearch : public NamedSearch {
public:
    ResultListSearch(GeoResultPtr parent, const wchar_t* name, int level);
    // The search settings without query cursor or link parent.
    ResultListSearch(const ResultListSearch& other);
    ResultListSearch& operator=(const ResultListSearch&) = delete;
    ~ResultListSearch() override;

    // Restarts: Reset, RunQuery, then the first result (null when the query gives none).
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // Also drops the link parent and the query cursor.
    void Reset() override;

    // Starts the query; false when nothing could be asked.
    virtual bool RunQuery() = 0;
    // The result of the cursor's current record; null at the end or without memory.
    virtual void MakeCurrentResult(GeoResultPtr& out) = 0;

    const GeoResultPtr& GetLinkParent() const { return linkParent_; }

protected:
    struct RequestModes {
        uint32_t queryMode = 1;
        uint32_t code = 0;
        uint32_t matcherFlag = 0;
    };
    // The link's address index with this search's request set; null while the core is
    // closed or has no index. keep holds the index while it is used.
    IAddressIndex* StartRequest(quor::RefCntPtr<IAddressIndex>& keep, const RequestModes& modes);
    // The set the query fills with the letters typed next, when the options ask for it.
    NextLetterSet* StatusSet();
    // After a query: its letters into the query status.
    void TakeStatus();
    // The record's eight position words into the result position.
    void TakePosition(const IAddressEntry& record);

    // B, C and E: a new result of class R with the cursor's record, under the link parent.
    template <class R, class SetRecord>
    void MakeLinkedResult(GeoResultPtr& out, SetRecord setRecord) {
        out = nullptr;
        if (!cursor_ || !cursor_->HasCurrent()) return;
        AddressEntryPtr record = cursor_->Current();
        if (!record) return;
        R* made = new (std::nothrow) R();
        if (made == nullptr) return;
        GeoResultPtr result(made);
        made->SetSource(GetCoreLink());
        setRecord(*made, record);
        made->SetParent(linkParent_);
        TakePosition(*record);
        out = result;
    }

    AddressResultListPtr cursor_;
    GeoResultPtr linkParent_;

private:
    NextLetterSet status_;
};
