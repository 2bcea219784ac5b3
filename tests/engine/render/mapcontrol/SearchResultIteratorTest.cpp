/*
 * Checks that SearchResultIterator stands on the first result as soon as it is built, moves on
 * with Next and turns invalid after the last result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"

namespace {

// Serves a fixed list, with a null result marking the end. FirstResult rewinds, and asked() tells
// how many results have been handed out since then.
class ListQuery final : public ISearchResultSource {
public:
    explicit ListQuery(std::vector<GeoResultPtr> results) : results_(std::move(results)) {}
    GeoResultPtr FirstResult() override {
        next_ = 0;
        return NextResult();
    }
    GeoResultPtr NextResult() override { return next_ < results_.size() ? results_[next_++] : nullptr; }
    size_t asked() const { return next_; }

private:
    std::vector<GeoResultPtr> results_;
    size_t next_ = 0;
};

TEST(SearchResultIteratorTest, NoQueryOrNoResultsIsInvalidAtOnce) {
    // The first entry is a null query pointer and the second a real query with an empty list. Both
    // have to behave alike.
    for (auto query : {std::shared_ptr<ListQuery>(), std::make_shared<ListQuery>(std::vector<GeoResultPtr>{})}) {
        SearchResultIterator it(query);
        EXPECT_FALSE(it.IsValid());
        EXPECT_FALSE(it.Next());
        EXPECT_FALSE(it.Current());
    }
}

TEST(SearchResultIteratorTest, WalksEveryResultAndStopsAfterTheLast) {
    const GeoResultPtr a(new GeoResult(9));
    const GeoResultPtr b(new GeoResult(15));
    auto query = std::make_shared<ListQuery>(std::vector<GeoResultPtr>{a, b});
    SearchResultIterator it(query);
    // No call to Next is needed before the first result can be read.
    ASSERT_TRUE(it.IsValid());
    EXPECT_EQ(it.Current().Get(), a.Get());
    EXPECT_TRUE(it.Next());
    EXPECT_EQ(it.Current().Get(), b.Get());
    EXPECT_FALSE(it.Next());
    EXPECT_FALSE(it.IsValid());
    EXPECT_FALSE(it.Current());
    // Past the end the query is not asked again.
    const size_t asked = query->asked();
    EXPECT_FALSE(it.Next());
    EXPECT_EQ(query->asked(), asked);
}

}  // namespace
