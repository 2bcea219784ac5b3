/*
 * Checks a pointer that reaches an interface through a holder object, which it owns and clones
 * when it is copied. One test counts living holders to show that there is one per non-empty
 * pointer. The other lets MakeIntfPtr keep a counted pointer in the holder, so each clone adds a
 * reference and the last holder to go deletes the object.
 */
#include "foundation/pointers/IntfPtr.h"

#include <gtest/gtest.h>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/pointers/RefCntPtr.h"

namespace {

struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};
struct IBetterThing : IThing {
    virtual int Better() const = 0;
};
struct Thing final : IBetterThing {
    static inline int deleted = 0;
    explicit Thing(int v) : value(v) {}
    ~Thing() override { ++deleted; }
    int Value() const override { return value; }
    int Better() const override { return value * 2; }
    int value;
};

// Counts holders so that tests can see which copy owns which.
class CountingHolder final : public quor::IntfHolder<IThing> {
public:
    static inline int alive = 0;
    explicit CountingHolder(IThing* thing) : IntfHolder(thing) { ++alive; }
    // Clone() comes through here, so the copy must be counted too, or the destructor would take
    // alive below the true number.
    CountingHolder(const CountingHolder& other) : IntfHolder(other) { ++alive; }
    ~CountingHolder() override { --alive; }
    std::unique_ptr<IntfHolder<IThing>> Clone() const override {
        return std::make_unique<CountingHolder>(*this);
    }
};

TEST(IntfPtr, EachCopyOwnsItsOwnHolder) {
    // Lives on the stack and outlives the pointers below; their holders get its bare address and
    // must not delete it.
    Thing thing(7);
    {
        quor::IntfPtr<IThing> a(std::make_unique<CountingHolder>(&thing));
        EXPECT_EQ(CountingHolder::alive, 1);
        {
            quor::IntfPtr<IThing> b = a;
            EXPECT_EQ(CountingHolder::alive, 2);
            EXPECT_NE(a.Holder(), b.Holder());
            EXPECT_EQ(b->Value(), 7);
        }
        EXPECT_EQ(CountingHolder::alive, 1);
        EXPECT_EQ(a.Get(), &thing);

        const quor::IntfPtr<IThing>& self = a;
        const auto* before = a.Holder();
        a = self;
        // Assigning a pointer to itself keeps the very same holder, not a clone.
        EXPECT_EQ(a.Holder(), before);
        EXPECT_EQ(CountingHolder::alive, 1);

        quor::IntfPtr<IThing> none;
        a = none;
        EXPECT_EQ(a.Get(), nullptr);
        EXPECT_EQ(CountingHolder::alive, 0);
    }
    EXPECT_EQ(CountingHolder::alive, 0);
}

TEST(IntfPtr, KeptHolderKeepsTheObjectAliveAndViewsAsBase) {
    Thing::deleted = 0;
    quor::IntfPtr<IThing> base;
    {
        quor::RefCntPtr<Thing> object(new Thing(3));
        quor::IntfPtr<IBetterThing> better = quor::MakeIntfPtr<IBetterThing>(object);
        EXPECT_EQ(object.UseCount(), 2);
        EXPECT_EQ(better->Better(), 6);
        // Converting to the base interface still clones a holder: object, better and base now have
        // one reference each.
        base = better;
        EXPECT_EQ(object.UseCount(), 3);
    }
    EXPECT_EQ(Thing::deleted, 0);
    EXPECT_EQ(base->Value(), 3);
    quor::IntfPtr<IThing> copy = base;
    // The copy has its own reference, so the object goes only when that is dropped as well.
    base = nullptr;
    EXPECT_EQ(Thing::deleted, 0);
    copy = nullptr;
    EXPECT_EQ(Thing::deleted, 1);

    // An empty counted pointer gives an empty interface pointer.
    EXPECT_EQ(quor::MakeIntfPtr<IThing>(quor::RefCntPtr<Thing>()).Get(), nullptr);
    CountedPtr<Thing> counted(new Thing(4));
    EXPECT_EQ(quor::MakeIntfPtr<IThing>(counted)->Value(), 4);
}

}  // namespace
