// The demo tree's settings sources (data/settings) under the real settings store: they load
// from the program folder "\Qelmo\" and pass the product check, and a changed version is
// refused as it would be on the device.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "foundation/settings/SettingsStore.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr wchar_t kSettingsFolder[] = L"\\Qelmo\\Settings\\";
const char* const kDocuments[] = {"ApplicationSettings.xml", "UserSettings.default", "UserSettingsLanguage.default"};

std::string Shipped(const std::string& name) {
    const std::string path = testsupport::SourceFile("data/settings/" + name);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "data/settings/" << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class ShippedSettingsTest : public ::testing::Test {
protected:
    ShippedSettingsTest() {
        for (const char* name : kDocuments) Put(name, Shipped(name));
        store_.SetBasePath(L"\\Qelmo\\");
    }
    void Put(const std::string& name, const std::string& text) { root_.WriteFile(kSettingsFolder + Wide(name), text); }
    int32_t IntOr(int document, const wchar_t* path, int32_t fallback) {
        int32_t value = fallback;
        (void)store_.GetInt(document, path, value);
        return value;
    }

    TempDeviceRoot root_;
    SettingsStore store_;
};

TEST_F(ShippedSettingsTest, LoadsFromTheProgramFolderWithTheDemoValues) {
    ASSERT_EQ(store_.Load(), SettingsStore::kLoadOk);
    EXPECT_EQ(store_.GetUserSettingsPath(), L"\\Qelmo\\Settings");
    EXPECT_EQ(IntOr(SettingsStore::kUserSettings, L"/Settings/StartupSettingComplete", -1), 1);
    EXPECT_EQ(IntOr(SettingsStore::kUserSettingsLanguage, L"/Settings/Language", -1), 1);
    for (int document = SettingsStore::kUserData; document < SettingsStore::kDocumentCount; ++document) {
        EXPECT_TRUE(store_.CheckProduct(document)) << document;
    }
}

// Every key keys.txt lists reads its listed value from its document.
TEST_F(ShippedSettingsTest, KeyListMatchesTheDocuments) {
    ASSERT_EQ(store_.Load(), SettingsStore::kLoadOk);
    const struct {
        std::string name;
        int index;
    } documents[] = {{"ApplicationSettings.xml", SettingsStore::kApplicationSettings},
                     {"UserSettings.default", SettingsStore::kUserSettings},
                     {"UserSettingsLanguage.default", SettingsStore::kUserSettingsLanguage}};
    std::istringstream keys(Shipped("keys.txt"));
    int listed = 0;
    for (std::string line; std::getline(keys, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream columns(line);
        std::string document, path, value;
        std::getline(columns >> std::ws, document, '|');
        std::getline(columns >> std::ws, path, '|');
        std::getline(columns >> std::ws, value, '|');
        for (std::string* text : {&document, &path, &value}) text->erase(text->find_last_not_of(' ') + 1);
        // Filled in by the demo data tool from the demo map; the sources do not hold them.
        if (value == "{demo}") continue;
        int index = -1;
        for (const auto& d : documents) {
            if (d.name == document) index = d.index;
        }
        ASSERT_GE(index, 0) << line;
        std::wstring read;
        EXPECT_TRUE(store_.GetString(index, Wide(path), read)) << line;
        EXPECT_EQ(read, Wide(value)) << line;
        ++listed;
    }
    EXPECT_GE(listed, 11);
}

// A version the store does not know is refused in the application settings (-3) and in the
// user settings (-1), as on the device.
TEST_F(ShippedSettingsTest, AnotherVersionIsRefused) {
    const struct {
        const char* document;
        int expected;
    } cases[] = {{"ApplicationSettings.xml", SettingsStore::kLoadApplicationSettingsFailed},
                 {"UserSettings.default", SettingsStore::kLoadUserSettingsFailed}};
    for (const auto& c : cases) {
        for (const char* name : kDocuments) Put(name, Shipped(name));
        std::string altered = Shipped(c.document);
        const size_t at = altered.find("<Version>6.0</Version>");
        ASSERT_NE(at, std::string::npos) << c.document;
        altered.replace(at, 22, "<Version>5.9</Version>");
        Put(c.document, altered);
        SettingsStore store;
        store.SetBasePath(L"\\Qelmo\\");
        EXPECT_EQ(store.Load(), c.expected) << c.document;
    }
}

}  // namespace
