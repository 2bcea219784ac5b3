#pragma once
// The overmap with information pages made current, and the page source over it.
#include <string>

#include "search/overmap/PoiOvermapPageSource.h"
#include "tests/search/overmap/OvermapFixture.h"

namespace overmaptest {

inline const std::wstring kToursFolder = L"\\Card\\Tours";

class PoiPagesFixture : public OvermapFixture {
protected:
    PoiPagesFixture() {
        Write(kTours, testsupport::SamplePagesOvermap());
        EXPECT_TRUE(manager_->SelectEntry(kTours));
    }

    PoiOvermapPageSource source_{manager_->Info(), *manager_};
};

}  // namespace overmaptest
