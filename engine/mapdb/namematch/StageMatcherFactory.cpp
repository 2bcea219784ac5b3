/*
 * Folds narrow or wide key text to its 8-bit form and wraps it in a matcher or test object of the
 * requested level. The free functions and the built-in factory both end in MatcherOfLevel, and the
 * tests in TestOfLevel, so a level means the same class whichever way it came in. A registered
 * factory is seen only through GetStageMatcherFactory; the free functions bypass it.
 */
#include "engine/mapdb/namematch/StageMatcherFactory.h"

#include <atomic>
#include <new>
#include <string>
#include <string_view>

#include "engine/mapdb/namematch/NameKey8.h"
#include "engine/mapdb/namematch/NullStageMatcher.h"
#include "engine/mapdb/namematch/NullStageTest.h"
#include "engine/mapdb/namematch/StageMatcher.h"
#include "engine/mapdb/namematch/StageTest.h"

namespace {

std::string FoldNarrow(std::string_view key) {
    NameKey8 folded;
    folded.FromText(key);
    return folded.Key();
}

std::string FoldWide(std::wstring_view key) { return MakeSearchKey8(key).Key(); }

// Turns the run-time level into a template argument: 2 gives the level 2 StageMatcher, while -1 or
// 4 falls to the null matcher. The key must be folded already, as it is handed on unchanged. With
// nothrow a failed allocation of the object yields a null pointer.
IStageMatcherPtr MatcherOfLevel(std::string key, int level) {
    switch (level) {
        case 0: return IStageMatcherPtr(new (std::nothrow) StageMatcher<0>(std::move(key)));
        case 1: return IStageMatcherPtr(new (std::nothrow) StageMatcher<1>(std::move(key)));
        case 2: return IStageMatcherPtr(new (std::nothrow) StageMatcher<2>(std::move(key)));
        case 3: return IStageMatcherPtr(new (std::nothrow) StageMatcher<3>(std::move(key)));
        default: return IStageMatcherPtr(new (std::nothrow) NullStageMatcher());
    }
}

IStageTestPtr TestOfLevel(std::string key, int level) {
    switch (level) {
        case 0: return IStageTestPtr(new (std::nothrow) StageTest<0>(std::move(key)));
        case 1: return IStageTestPtr(new (std::nothrow) StageTest<1>(std::move(key)));
        case 2: return IStageTestPtr(new (std::nothrow) StageTest<2>(std::move(key)));
        case 3: return IStageTestPtr(new (std::nothrow) StageTest<3>(std::move(key)));
        default: return IStageTestPtr(new (std::nothrow) NullStageTest());
    }
}

class BuiltInStageMatcherFactory : public IStageMatcherFactory {
public:
    IStageMatcherPtr Create(std::string_view text, int level) override {
        return MatcherOfLevel(FoldNarrow(text), level);
    }
    IStageMatcherPtr Create(std::wstring_view text, int level) override {
        return MatcherOfLevel(FoldWide(text), level);
    }
    // Uses the folded text as it is, where the base version would send it through Create and fold
    // it a second time. A null key counts as an empty one.
    IStageMatcherPtr CreateFromKey(const NameKey8* key, int level) override {
        return MatcherOfLevel(key != nullptr ? key->Key() : std::string(), level);
    }
};

// Not owned: whoever registers a factory has to keep it alive as long as it can still be fetched
// or used.
std::atomic<IStageMatcherFactory*> registeredFactory{nullptr};

}  // namespace

IStageMatcherPtr IStageMatcherFactory::CreateFromNumber(int32_t number, int level) {
    return Create(std::to_string(number), level);
}

IStageMatcherPtr IStageMatcherFactory::CreateFromKey(const NameKey8* key, int level) {
    return Create(key != nullptr ? std::string_view(key->Key()) : std::string_view(), level);
}

IStageMatcherPtr CreateStageMatcher(const char* key, int level) {
    return MatcherOfLevel(FoldNarrow(key != nullptr ? std::string_view(key) : std::string_view()), level);
}
IStageMatcherPtr CreateStageMatcher(const std::string& key, int level) {
    return MatcherOfLevel(FoldNarrow(key), level);
}
IStageMatcherPtr CreateStageMatcher(const wchar_t* key, int level) {
    return MatcherOfLevel(FoldWide(key != nullptr ? std::wstring_view(key) : std::wstring_view()), level);
}
IStageMatcherPtr CreateStageMatcher(const std::wstring& key, int level) {
    return MatcherOfLevel(FoldWide(key), level);
}

IStageTestPtr CreateStageTest(const char* key, int level) {
    return TestOfLevel(FoldNarrow(key != nullptr ? std::string_view(key) : std::string_view()), level);
}
IStageTestPtr CreateStageTest(const std::string& key, int level) { return TestOfLevel(FoldNarrow(key), level); }
IStageTestPtr CreateStageTest(const wchar_t* key, int level) {
    return TestOfLevel(FoldWide(key != nullptr ? std::wstring_view(key) : std::wstring_view()), level);
}
IStageTestPtr CreateStageTest(const std::wstring& key, int level) { return TestOfLevel(FoldWide(key), level); }

void SetStageMatcherFactory(IStageMatcherFactory* factory) { registeredFactory.store(factory); }

IStageMatcherFactory& GetStageMatcherFactory() {
    static BuiltInStageMatcherFactory builtIn;
    // Loaded once into a local, so the null test and the dereference see the same pointer even if
    // another thread registers a factory in between. Registering null brings the built-in one
    // back.
    IStageMatcherFactory* factory = registeredFactory.load();
    return factory != nullptr ? *factory : builtIn;
}
