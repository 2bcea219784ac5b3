#include "engine/routing/nearby/SearchResultIntfPtr.h"

#include <memory>
#include <new>

#include "engine/routing/nearby/GeoResult.h"

namespace {

// Keeps the counted result, so that a holder of the handle can have it back: the
// formatters that show a selected result need the result's own counted pointer.
class SearchResultHolder final : public quor::IntfHolder<ISearchResult> {
public:
    explicit SearchResultHolder(const GeoResultPtr& result) noexcept
        : quor::IntfHolder<ISearchResult>(result.Get()), result_(result) {}
    std::unique_ptr<quor::IntfHolder<ISearchResult>> Clone() const override {
        return std::unique_ptr<quor::IntfHolder<ISearchResult>>(new (std::nothrow) SearchResultHolder(result_));
    }
    const GeoResultPtr& Result() const { return result_; }

private:
    GeoResultPtr result_;
};

}  // namespace

void MakeSearchResultIntfPtr(quor::IntfPtr<ISearchResult>& out, const GeoResultPtr& result) {
    if (!result) {
        out = nullptr;
        return;
    }
    out = quor::IntfPtr<ISearchResult>(
        std::unique_ptr<quor::IntfHolder<ISearchResult>>(new (std::nothrow) SearchResultHolder(result)));
}

GeoResultPtr GetSearchResultOfHandle(const quor::IntfPtr<ISearchResult>& handle) {
    const auto* holder = dynamic_cast<const SearchResultHolder*>(handle.Holder());
    return holder != nullptr ? holder->Result() : GeoResultPtr();
}
