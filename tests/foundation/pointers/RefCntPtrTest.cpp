/*
 * Checks a pointer whose copies share one counted record, from null input to the last release.
 * UseCount tells how many pointers share a record, and the static deletion counter tells when its
 * object goes. A last test reads the defaults of a plain selection structure.
 */
#include "foundation/pointers/RefCntPtr.h"

#include <gtest/gtest.h>

#include "foundation/pointers/MapSelection.h"

namespace {

struct Tracked {
    static inline int deleted = 0;
    virtual ~Tracked() { ++deleted; }
};

TEST(RefCntPtr, NullObjectGivesEmptyPointer) {
    // Null gets no record, so releasing or copying an empty pointer has no count to touch.
    EXPECT_EQ((quor::TFactory<Tracked, quor::MTModel>::AllocRep(nullptr)), nullptr);
    quor::RefCntPtr<Tracked> empty(static_cast<Tracked*>(nullptr));
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Get(), nullptr);
    empty.Release();
    quor::RefCntPtr<Tracked> copy = empty;
    EXPECT_FALSE(copy.IsValid());
}

TEST(RefCntPtr, SharedRecordDeletesOnceAtLastRelease) {
    Tracked::deleted = 0;
    quor::RefCntPtr<Tracked> a(new Tracked);
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.UseCount(), 1);
    quor::RefCntPtr<Tracked> b = a;
    b = a;  // same record
    EXPECT_EQ(a.UseCount(), 2);
    EXPECT_EQ(a.Get(), b.Get());

    quor::RefCntPtr<Tracked> c(new Tracked);
    b = c;
    EXPECT_EQ(a.UseCount(), 1);
    // b has moved on to the second object, so a was the first one's only holder.
    a = nullptr;
    EXPECT_EQ(Tracked::deleted, 1);
    b.Release();
    // b is already empty and must not take away c's reference.
    b.Release();
    EXPECT_EQ(c.UseCount(), 1);
    c = quor::RefCntPtr<Tracked>();
    EXPECT_EQ(Tracked::deleted, 2);
}

TEST(MapSelection, DefaultsSelectAllCategoriesOfNoDataSet) {
    const MapSelection selection;
    EXPECT_TRUE(selection.needsArea);
    EXPECT_FALSE(selection.countryCategories);
    EXPECT_EQ(selection.mainDataPosition, 0);
    EXPECT_TRUE(selection.dataSets.empty());
    EXPECT_TRUE(selection.allCategoriesFirst);
    EXPECT_TRUE(selection.collect);
    const MapSelection copy = selection;
    EXPECT_TRUE(copy.dataSets.empty());
}

}  // namespace
