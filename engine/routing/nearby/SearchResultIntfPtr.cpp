#include "engine/routing/nearby/SearchResultIntfPtr.h"

#include <memory>
#include <new>

#include "engine/routing/nearby/GeoResult.h"

namespace {

// Keeps the result's counted pointer where GetGeoResult can find it again.
class GeoResultHolder final : public quor::IntfHolder<ISearchResult> {
public:
    explicit GeoResultHolder(const GeoResultPtr& result) noexcept
        : quor::IntfHolder<ISearchResult>(result.Get()), result_(result) {}
    std::unique_ptr<quor::IntfHolder<ISearchResult>> Clone() const override {
        return std::unique_ptr<quor::IntfHolder<ISearchResult>>(new (std::nothrow) GeoResultHolder(result_));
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
        std::unique_ptr<quor::IntfHolder<ISearchResult>>(new (std::nothrow) GeoResultHolder(result)));
}

GeoResultPtr GetGeoResult(const quor::IntfPtr<ISearchResult>& holder) {
    const auto* own = dynamic_cast<const GeoResultHolder*>(holder.Holder());
    return own != nullptr ? own->Result() : GeoResultPtr();
}
