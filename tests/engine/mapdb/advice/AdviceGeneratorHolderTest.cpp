// Lazy hand-over of guidance parameters to the route's advice generator.
#include "engine/mapdb/advice/AdviceGeneratorHolder.h"

#include <gtest/gtest.h>

// The holder passes the route through untouched; the test needs only an object of it.
#include "engine/routing/result/RouteResult.h"

namespace {

// An empty list is enough here, because the test tells a made list from no list by the pointer
// alone.
struct FakeList : IAdviceList {
    bool Next() override { return false; }
    void Current(std::shared_ptr<IAdvice>& out) override { out.reset(); }
    bool IsValid() override { return false; }
    void Clone(std::shared_ptr<IAdviceList>& out) override { out.reset(); }
};

// Counts the SetParams calls and keeps the last value, which separates parameters pushed into a
// living generator from those it was built with.
struct FakeGenerator : IAdviceGenerator {
    int paramCalls = 0;
    AdviceParams last;
    std::shared_ptr<IAdviceList> GetAdvices(const void*, const void*, int) override {
        return std::make_shared<FakeList>();
    }
    void SetParams(const AdviceParams& p) override {
        ++paramCalls;
        last = p;
    }
};

// Keeps what the holder handed over, and shares ownership of the generator so that its counters
// stay readable whatever the holder does with its own pointer.
struct FakeFactory : AdviceGeneratorFactory {
    std::shared_ptr<FakeGenerator> made;
    AdviceParams given;
    std::wstring archive;
    std::shared_ptr<IAdviceGenerator> CreateAdviceGenerator(void*, const RouteResult&, const std::wstring& path,
                                                            const AdviceParams& params) override {
        made = std::make_shared<FakeGenerator>();
        given = params;
        archive = path;
        return made;
    }
};

struct FakeConfig : NavServerConfig {
    std::wstring GetZiduvavArchivePath(bool fse, bool foot) override {
        // The first flag wins: with both set the answer is the FSE name.
        return fse ? L"Ziduvav_FSE.SFS" : foot ? L"Ziduvav_FOOT.SFS" : L"Ziduvav.SFS";
    }
    // The holder asks for nothing else.
    bool HasDatabase() override { return false; }
    void SetDatabaseLocation(const wchar_t*) override {}
    std::wstring GetLevelFile() override { return {}; }
    std::wstring GetKwaFile() override { return {}; }
    std::wstring GetTmcDirectory() override { return {}; }
    std::wstring GetProgramTmcDirectory() override { return {}; }
    int GetLanguage() override { return 0; }
    std::vector<std::wstring> GetDatabaseList(bool) override { return {}; }
};


TEST(AdviceGeneratorHolderTest, ParametersReachTheGeneratorOnceAndLazily) {
    FakeFactory factory;
    FakeConfig config;
    const RouteResult route;
    AdviceGeneratorHolder holder(nullptr, &config, &factory);
    // Before PrepareForRoute there is no generator, so the answer is null rather than an empty
    // list.
    EXPECT_EQ(holder.GetAdvices(nullptr, nullptr, 0), nullptr);

    AdviceParams params;
    params.languageCode = 7;
    params.foot = 1;
    EXPECT_TRUE(holder.SetParams(params));
    // The foot value of 1 set above reaches the config as its second flag, which is why the
    // archive is the FOOT one.
    ASSERT_TRUE(holder.PrepareForRoute(route));
    EXPECT_EQ(factory.given.languageCode, 7);
    EXPECT_EQ(factory.archive, L"Ziduvav_FOOT.SFS");
    EXPECT_EQ(factory.made->paramCalls, 0);  // not dirty: the generator was built with them

    // Two queries follow the change but only one push is expected, carrying the 9: parameters are
    // sent again only after they change.
    EXPECT_TRUE(holder.SetLanguageCode(9));
    EXPECT_EQ(holder.GetLanguageCode(), 9);
    EXPECT_NE(holder.GetAdvices(nullptr, nullptr, 0), nullptr);
    EXPECT_NE(holder.GetAdvices(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(factory.made->paramCalls, 1);
    EXPECT_EQ(factory.made->last.languageCode, 9);

    holder.Reset();
    EXPECT_FALSE(holder.HasGenerator());
}

}  // namespace
