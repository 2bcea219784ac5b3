/*
 * Drives the registry store through its public functions against a temporary device root. A
 * successful change is already in the file when the call returns, so the tests reload the store to
 * prove that it was saved and not just held in memory. The store is shared by the whole process,
 * which is why the fixture reloads it before and after each test.
 */
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/files/File.h"
#include "tests/support/TempDeviceRoot.h"

namespace platform {
namespace {

class RegistryTest : public testing::Test {
protected:
    // Members are built before this body runs, so the reload already looks inside the temporary
    // root.
    RegistryTest() { EXPECT_TRUE(ReloadRegistry()); }
    ~RegistryTest() override {
        // The root has to go before the reload; otherwise the store would read this test's values
        // again and pass them on.
        root_.reset();
        (void)ReloadRegistry();
    }

    // Held by pointer so that the destructor can end it early; a plain member would outlive the
    // destructor's body.
    std::unique_ptr<TempDeviceRoot> root_ = std::make_unique<TempDeviceRoot>();
};

TEST_F(RegistryTest, ValuesSurviveAReload) {
    ASSERT_TRUE(RegistrySetString(L"Time", L"ZoneRule", L"CET-1"));
    ASSERT_TRUE(RegistrySetQword(L"Time", L"Offset", static_cast<uint64_t>(-1)));
    ASSERT_TRUE(RegistrySetDword(L"\\Device\\Sound\\", L"Level", 80));
    ASSERT_TRUE(ReloadRegistry());
    EXPECT_EQ(RegistryGetString(L"time", L"zonerule"), L"CET-1");
    EXPECT_EQ(RegistryGetNumber(L"TIME", L"OFFSET"), static_cast<uint64_t>(-1));
    EXPECT_EQ(RegistryGetNumber(L"Device\\Sound", L"Level"), 80u);
    // A value read as the wrong type is missing.
    EXPECT_FALSE(RegistryGetNumber(L"Time", L"ZoneRule").has_value());
    EXPECT_FALSE(RegistryGetString(L"Time", L"Offset").has_value());
    EXPECT_FALSE(RegistryGetValue(L"Nowhere", L"x").has_value());
    // Saved through a temporary file that does not stay behind.
    EXPECT_TRUE(FileExists(kRegistryFile));
    EXPECT_FALSE(FileExists(std::wstring(kRegistryFile) + L".tmp"));
}

TEST_F(RegistryTest, DeletingValuesAndKeys) {
    ASSERT_TRUE(RegistrySetDword(L"A\\B", L"x", 1));
    ASSERT_TRUE(RegistrySetDword(L"A\\B\\C", L"y", 2));
    // '!' sorts before the backslash, so in plain character order this key lies between A\B and
    // A\B\C. Deleting A\B must take the third and leave this one.
    ASSERT_TRUE(RegistrySetDword(L"A\\B!", L"z", 3));
    ASSERT_TRUE(RegistrySetDword(L"AB", L"w", 4));
    // B is listed once although it also has a key below it: the result holds direct children, not
    // deeper paths.
    EXPECT_EQ(RegistrySubKeys(L"A"), (std::vector<std::wstring>{L"B", L"B!"}));
    // A was never set itself; it shows up because A\B exists.
    EXPECT_EQ(RegistrySubKeys(L""), (std::vector<std::wstring>{L"A", L"AB"}));

    EXPECT_TRUE(RegistryDeleteValue(L"a\\b", L"X"));
    // The value went with the call above, so there is nothing left to delete.
    EXPECT_FALSE(RegistryDeleteValue(L"A\\B", L"x"));
    EXPECT_TRUE(RegistryDeleteKey(L"a\\B"));
    EXPECT_FALSE(RegistryGetValue(L"A\\B\\C", L"y").has_value());
    EXPECT_TRUE(RegistryGetValue(L"A\\B!", L"z").has_value());
    EXPECT_TRUE(RegistryGetValue(L"AB", L"w").has_value());
    EXPECT_FALSE(RegistryDeleteKey(L"A\\B"));
    // The empty path names the root, which cannot be deleted.
    EXPECT_FALSE(RegistryDeleteKey(L""));
    ASSERT_TRUE(ReloadRegistry());
    EXPECT_FALSE(RegistryGetValue(L"A\\B\\C", L"y").has_value());
    EXPECT_TRUE(RegistryGetValue(L"AB", L"w").has_value());
}

TEST_F(RegistryTest, CreatedKeyWithoutValuesSurvivesAReload) {
    // The key holds no value, so the saved text has to carry the bare key for it to be listed
    // after the reload.
    ASSERT_TRUE(RegistryCreateKey(L"Software\\Apps\\Server"));
    ASSERT_TRUE(RegistrySetString(L"Software\\Apps\\Other", L"x", L"1"));
    // An existing key keeps its values.
    EXPECT_TRUE(RegistryCreateKey(L"software\\apps\\other"));
    EXPECT_FALSE(RegistryCreateKey(L"\\"));
    ASSERT_TRUE(ReloadRegistry());
    EXPECT_EQ(RegistrySubKeys(L"Software\\Apps"), (std::vector<std::wstring>{L"Other", L"Server"}));
    EXPECT_EQ(RegistryGetString(L"Software\\Apps\\Other", L"x"), L"1");
}

TEST_F(RegistryTest, RefusedChangesLeaveTheStoreAsItWas) {
    // An empty path and an empty value name are both refused by the parser too.
    EXPECT_FALSE(RegistrySetDword(L"", L"x", 1));
    EXPECT_FALSE(RegistrySetDword(L"A", L"", 1));
    ASSERT_TRUE(RegistrySetDword(L"A", L"x", 1));
    // The file's folder cannot be written any more: the change is refused and not kept.
    ASSERT_TRUE(DeleteFile(kRegistryFile));
    // A directory must be empty to be removed, hence the file is deleted first. A plain file then
    // takes the folder's name, so the next save has nowhere to go.
    ASSERT_TRUE(RemoveDirectory(L"\\My Documents"));
    root_->WriteFile(L"\\My Documents", std::string("a file in the way"));
    EXPECT_FALSE(RegistrySetDword(L"A", L"x", 2));
    // The old number is still served from memory, even though the file behind it is gone.
    EXPECT_EQ(RegistryGetNumber(L"A", L"x"), 1u);
}

TEST_F(RegistryTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    root_->WriteFile(kRegistryFile, std::string("[\"Time\"]\n\"Broken\"=sz:\"no end"));
    // The failed reload reports false, yet leaves a store that works: the set and the reload
    // further down succeed.
    EXPECT_FALSE(ReloadRegistry());
    EXPECT_FALSE(RegistryGetValue(L"Time", L"Broken").has_value());
    const auto aside = root_->ReadFile(std::wstring(kRegistryFile) + L".bad");
    EXPECT_EQ(std::string(aside.begin(), aside.end()), "[\"Time\"]\n\"Broken\"=sz:\"no end");
    ASSERT_TRUE(RegistrySetDword(L"A", L"x", 1));
    ASSERT_TRUE(ReloadRegistry());
    EXPECT_EQ(RegistryGetNumber(L"A", L"x"), 1u);
}

}  // namespace
}  // namespace platform
