#pragma once
// The base of the resolvers that complete a result's chain level by level against the open
// map: it holds the link the result looks things up through.
#include <utility>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"
#include "search/resolvers/Forward.h"

class ResultResolver : public IResultResolver {
public:
    explicit ResultResolver(quor::IntfPtr<IRariDidCoreLink> link) : link_(std::move(link)) {}
    ResultResolver(const ResultResolver&) = delete;
    ResultResolver& operator=(const ResultResolver&) = delete;

    bool Resolve(GeoResultPtr& chain) override { return Complete(chain); }
    // The end of every path: nothing is left to do.
    bool Complete(GeoResultPtr& /*chain*/) override { return true; }

protected:
    const quor::IntfPtr<IRariDidCoreLink>& Link() const { return link_; }
    // The record link while the core is open; null without a link or with the core closed.
    AddressRecordLink* OpenLink() const {
        auto* link = AddressRecordsOf(link_.Get());
        return link != nullptr && link->IsCoreOpen() ? link : nullptr;
    }

private:
    quor::IntfPtr<IRariDidCoreLink> link_;
};
