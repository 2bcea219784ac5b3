#include "foundation/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlFile.h"
#include "platform/files/File.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr wchar_t kBase[] = L"\\Qelmo\\";
constexpr wchar_t kFolder[] = L"\\Qelmo\\Settings";

// A settings file as the device keeps them.
std::string SettingsXml(const std::string& body, const std::string& product = "WF",
                        const std::string& version = "6.0") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>" + product +
           "</Product>\n    <Version>" + version + "</Version>\n" + body + "</Settings>\n";
}

std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { store.SetBasePath(kBase); }
    void TearDown() override {
        SetXmlRenameHookForTesting(nullptr);
        SettingsStore::ClearSettingsChanged();
    }

    void Write(const std::wstring& name, const std::string& text) { root.WriteFile(kFolder + name, text); }
    std::string Read(const std::wstring& name) { return Bytes(root.ReadFile(kFolder + name)); }
    bool Exists(const std::wstring& name) { return platform::FileExists(kFolder + name); }

    // All four files present and valid.
    void WriteAll() {
        Write(L"\\ApplicationSettings.xml", SettingsXml("    <Build>30</Build>\n"));
        Write(L"\\UserData.xml", SettingsXml("    <Owner>Ann</Owner>\n"));
        Write(L"\\UserSettings.xml", SettingsXml("    <Volume>5</Volume>\n"));
        Write(L"\\UserSettingsLanguage.xml", SettingsXml("    <Language>2</Language>\n"));
    }

    int32_t IntOr(int document, const wchar_t* path, int32_t fallback) {
        int32_t value = fallback;
        store.GetInt(document, path, value);
        return value;
    }

    TempDeviceRoot root;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, LoadsAllFourDocuments) {
    WriteAll();
    EXPECT_EQ(store.Load(), SettingsStore::kLoadOk);
    EXPECT_EQ(IntOr(3, L"/Settings/Build", -1), 30);
    std::wstring owner;
    EXPECT_TRUE(store.GetString(0, L"/Settings/Owner", owner));
    EXPECT_EQ(owner, L"Ann");
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 5);
    EXPECT_EQ(IntOr(2, L"/Settings/Language", -1), 2);
    for (int document = 0; document < 4; ++document) EXPECT_TRUE(store.CheckProduct(document)) << document;
    EXPECT_FALSE(store.CheckProduct(4));
    EXPECT_EQ(store.GetUserSettingsPath(), kFolder);
}

TEST_F(SettingsStoreTest, UserFolderComesFromApplicationSettings) {
    struct Case {
        const char* entry;  // the UserSettingsPath element, or none
        std::wstring userFolder;
    };
    const Case cases[] = {
        {nullptr, L"\\Qelmo\\Settings"},
        {"    <UserSettingsPath>User</UserSettingsPath>\n", L"\\Qelmo\\User"},
        {"    <UserSettingsPath></UserSettingsPath>\n", L"\\Qelmo\\"},
    };
    for (const Case& c : cases) {
        SettingsStore fresh;
        fresh.SetBasePath(kBase);
        Write(L"\\ApplicationSettings.xml", SettingsXml(c.entry ? c.entry : ""));
        const std::wstring folder = c.userFolder.back() == L'\\' ? c.userFolder.substr(0, c.userFolder.size() - 1)
                                                                : c.userFolder;
        root.WriteFile(folder + L"\\UserSettings.xml", SettingsXml("    <Volume>7</Volume>\n"));
        root.WriteFile(folder + L"\\UserSettingsLanguage.xml", SettingsXml(""));
        EXPECT_EQ(fresh.Load(), SettingsStore::kLoadOk) << (c.entry ? c.entry : "absent");
        EXPECT_EQ(fresh.GetUserSettingsPath(), c.userFolder);
        int32_t volume = 0;
        EXPECT_TRUE(fresh.GetInt(1, L"/Settings/Volume", volume));
        EXPECT_EQ(volume, 7);
        EXPECT_TRUE(platform::FileExists(folder + L"\\UserData.xml"));
    }
}

TEST_F(SettingsStoreTest, BackupServesWhenUserSettingsAreMissing) {
    WriteAll();
    platform::DeleteFile(std::wstring(kFolder) + L"\\UserSettings.xml");
    Write(L"\\UserSettings.old", SettingsXml("    <Volume>9</Volume>\n"));
    Write(L"\\UserSettings.default", SettingsXml("    <Volume>1</Volume>\n"));

    EXPECT_EQ(store.Load(), SettingsStore::kLoadOk);
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 9);
    EXPECT_EQ(store.Save(), SettingsStore::kSaveOk);

    ASSERT_TRUE(Exists(L"\\UserSettings.xml"));
    SettingsStore again;
    again.SetBasePath(kBase);
    platform::DeleteFile(std::wstring(kFolder) + L"\\UserSettings.old");
    EXPECT_EQ(again.Load(), SettingsStore::kLoadOk);
    int32_t volume = 0;
    EXPECT_TRUE(again.GetInt(1, L"/Settings/Volume", volume));
    EXPECT_EQ(volume, 9);
}

// Each file of the chain: missing, or its text.
TEST_F(SettingsStoreTest, FallbackChainRefusesForeignFiles) {
    using File = std::optional<std::string>;
    const std::string v1 = SettingsXml("    <Volume>1</Volume>\n");
    const std::string v2 = SettingsXml("    <Volume>2</Volume>\n");
    const std::string v3 = SettingsXml("    <Volume>3</Volume>\n");
    struct Case {
        const char* name;
        File current, backup, defaults;
        int result;
        int32_t volume;  // -1: nothing readable
    };
    const Case cases[] = {
        {"current wins", v1, v2, v3, 1, 1},
        {"other version", SettingsXml("    <Volume>1</Volume>\n", "WF", "5.9"), v2, v3, 1, 2},
        {"other product", SettingsXml("    <Volume>1</Volume>\n", "XX"), v2, v3, 1, 2},
        {"no version", "<Settings><Product>WF</Product><Volume>1</Volume></Settings>", v2, v3, 1, 2},
        {"unparsable", "<Settings><Product>WF</Product", std::nullopt, v3, 1, 3},
        {"empty file", "", std::nullopt, v3, 1, 3},
        {"default only", std::nullopt, std::nullopt, v3, 1, 3},
        {"old default", std::nullopt, std::nullopt, SettingsXml("    <Volume>3</Volume>\n", "WF", "5.9"), -1, -1},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll();
        const std::pair<const wchar_t*, const File*> files[] = {
            {L"\\UserSettings.xml", &c.current}, {L"\\UserSettings.old", &c.backup}, {L"\\UserSettings.default", &c.defaults}};
        for (const auto& [name, content] : files) {
            if (*content) {
                Write(name, **content);
            } else {
                platform::DeleteFile(std::wstring(kFolder) + name);
            }
        }
        SettingsStore fresh;
        fresh.SetBasePath(kBase);
        EXPECT_EQ(fresh.Load(), c.result);
        int32_t volume = -1;
        fresh.GetInt(1, L"/Settings/Volume", volume);
        EXPECT_EQ(volume, c.volume);
        if (c.result < 0) {
            // Loading stopped before the language settings.
            int32_t language = -1;
            EXPECT_FALSE(fresh.GetInt(2, L"/Settings/Language", language));
            EXPECT_FALSE(fresh.CheckProduct(1));
        }
    }
}

TEST_F(SettingsStoreTest, LanguageAndApplicationFailures) {
    WriteAll();
    platform::DeleteFile(std::wstring(kFolder) + L"\\UserSettingsLanguage.xml");
    Write(L"\\UserSettingsLanguage.default", SettingsXml("", "XX"));
    EXPECT_EQ(store.Load(), SettingsStore::kLoadLanguageSettingsFailed);
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 5);

    // Without application settings the user's documents still load from the default
    // folder, and the failure is still reported.
    WriteAll();
    Write(L"\\ApplicationSettings.xml", SettingsXml("    <UserSettingsPath>User</UserSettingsPath>\n", "WF", "5.9"));
    EXPECT_EQ(store.Reload(), SettingsStore::kLoadApplicationSettingsFailed);
    EXPECT_EQ(store.GetUserSettingsPath(), kFolder);
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 5);
    EXPECT_EQ(IntOr(2, L"/Settings/Language", -1), 2);
    std::wstring text;
    EXPECT_FALSE(store.GetString(3, L"/Settings/UserSettingsPath", text));
}

TEST_F(SettingsStoreTest, ForeignOrBrokenUserDataIsRebuiltAndKept) {
    const std::string fresh = "<Settings>\n    <Product>WF</Product>\n    <Version>6.0</Version>\n</Settings>\n";
    struct Case {
        const char* name;
        std::optional<std::string> userData;
    };
    const Case cases[] = {
        {"other product", SettingsXml("    <Owner>Ann</Owner>\n", "XX")},
        {"unparsable", "<Settings><Owner>Ann</Own"},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll();
        platform::DeleteFile(std::wstring(kFolder) + L"\\UserData.bad");
        if (c.userData) {
            Write(L"\\UserData.xml", *c.userData);
        } else {
            platform::DeleteFile(std::wstring(kFolder) + L"\\UserData.xml");
        }
        SettingsStore loaded;
        loaded.SetBasePath(kBase);
        EXPECT_EQ(loaded.Load(), SettingsStore::kLoadOk);
        EXPECT_TRUE(loaded.CheckProduct(0));
        std::wstring owner;
        EXPECT_FALSE(loaded.GetString(0, L"/Settings/Owner", owner));
        EXPECT_EQ(Read(L"\\UserData.xml"), fresh);  // written at once, no declaration
        if (c.userData) {
            EXPECT_EQ(Read(L"\\UserData.bad"), *c.userData);
        } else {
            EXPECT_FALSE(Exists(L"\\UserData.bad"));
        }
    }
}

TEST_F(SettingsStoreTest, TypedAccessByIndex) {
    WriteAll();
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);

    for (int document : {-1, 4, 7}) {
        int32_t value = 42;
        EXPECT_FALSE(store.GetInt(document, L"/Settings/Volume", value));
        EXPECT_EQ(value, 42);
        EXPECT_FALSE(store.SetInt(document, L"/Settings/Volume", 1));
    }

    // Missing elements are created under the root, at the end.
    EXPECT_EQ(IntOr(1, L"/Settings/Language", -1), -1);
    EXPECT_TRUE(store.SetInt(1, L"/Settings/Language", 4));
    EXPECT_EQ(IntOr(1, L"/Settings/Language", -1), 4);
    EXPECT_TRUE(store.SetString(1, L"/Settings/Display/Name", L"A&B <c>"));
    std::wstring name;
    EXPECT_TRUE(store.GetString(1, L"/Settings/Display/Name", name));
    EXPECT_EQ(name, L"A&B <c>");

    // Flags are written to existing elements only.
    bool flag = true;
    EXPECT_FALSE(store.SetBool(1, L"/Settings/Sound/Mute", false));
    EXPECT_FALSE(store.GetBool(1, L"/Settings/Sound/Mute", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(store.SetBool(1, L"/Settings/Volume", false));
    EXPECT_TRUE(store.GetBool(1, L"/Settings/Volume", flag));
    EXPECT_FALSE(flag);

    ASSERT_EQ(store.Save(), SettingsStore::kSaveOk);
    EXPECT_EQ(Read(L"\\UserSettings.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>WF</Product>\n"
              "    <Version>6.0</Version>\n    <Volume>0</Volume>\n    <Language>4</Language>\n"
              "    <Display>\n        <Name>A&amp;B &lt;c&gt;</Name>\n    </Display>\n</Settings>\n");
}

TEST_F(SettingsStoreTest, ListAccessPassesThrough) {
    WriteAll();
    Write(L"\\UserSettings.xml",
          SettingsXml("    <Recent>a</Recent>\n    <Recent>b&amp;c</Recent>\n"
                      "    <Scale>1.5</Scale>\n    <Scale>2</Scale>\n"
                      "    <RouteType ID=\"0\"><Name>Fast</Name></RouteType>\n"
                      "    <RouteType ID=\"1\"><Name>Short</Name></RouteType>\n"));
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);

    XmlStringList strings;
    EXPECT_TRUE(store.GetStringList(1, L"/Settings/Recent", strings));
    EXPECT_EQ(strings, (XmlStringList{L"a", L"b&c"}));
    XmlFloatList floats;
    EXPECT_TRUE(store.GetFloatList(1, L"/Settings/Scale", floats));
    EXPECT_EQ(floats, (XmlFloatList{1.5f, 2.0f}));
    XmlIntList ints;
    EXPECT_TRUE(store.GetIntList(1, L"/Settings/Scale", ints));
    EXPECT_EQ(ints, (XmlIntList{1, 2}));
    float scale = 0;
    EXPECT_TRUE(store.GetFloat(1, L"/Settings/Scale", scale));
    EXPECT_EQ(scale, 1.5f);
    XmlIntStringMap names;
    EXPECT_TRUE(store.GetIntStringMap(1, L"/Settings/RouteType&@ID&Name", names));
    EXPECT_EQ(names, (XmlIntStringMap{{0, L"Fast"}, {1, L"Short"}}));
    XmlMapList maps;
    EXPECT_TRUE(store.GetMapList(1, L"/Settings/RouteType", maps));
    EXPECT_EQ(maps, (XmlMapList{{{L"Name", L"Fast"}}, {{L"Name", L"Short"}}}));

    EXPECT_TRUE(store.SetStringList(1, L"/Settings/Recent", {L"x"}));
    strings.clear();
    EXPECT_TRUE(store.GetStringList(1, L"/Settings/Recent", strings));
    EXPECT_EQ(strings, (XmlStringList{L"x"}));

    // Empty results are false, whatever the list held.
    strings.clear();
    EXPECT_FALSE(store.GetStringList(1, L"/Settings/Missing", strings));
    EXPECT_FALSE(store.GetIntStringMap(7, L"/Settings/RouteType&@ID&Name", names));
}

TEST_F(SettingsStoreTest, CallerOwnedDocuments) {
    root.WriteFile(L"\\Calls.xml", "<Calls><Count>2</Count><On>1</On><Call><Nr>1</Nr></Call></Calls>");
    XmlDocument calls;
    ASSERT_TRUE(calls.LoadFile(L"\\Calls.xml"));
    int32_t count = 0;
    EXPECT_TRUE(store.GetIntIn(calls, L"/Calls/Count", count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(store.SetIntIn(calls, L"/Calls/Count", 3));
    EXPECT_TRUE(store.SetStringIn(calls, L"/Calls/Last", L"Bo"));
    std::wstring last;
    EXPECT_TRUE(store.GetStringIn(calls, L"/Calls/Last", last));
    EXPECT_EQ(last, L"Bo");
    bool on = false;
    EXPECT_TRUE(store.GetBoolIn(calls, L"/Calls/On", on));
    EXPECT_TRUE(on);
    EXPECT_TRUE(store.SetBoolIn(calls, L"/Calls/On", false));
    EXPECT_FALSE(store.SetBoolIn(calls, L"/Calls/Off", false));
    EXPECT_TRUE(store.SetMapListIn(calls, L"/Calls/Call", {{{L"Nr", L"7"}}}));
    XmlMapList maps;
    EXPECT_TRUE(store.GetMapListIn(calls, L"/Calls/Call", maps));
    EXPECT_EQ(maps, (XmlMapList{{{L"Nr", L"7"}}}));

    XmlDocument empty;
    EXPECT_FALSE(store.SetIntIn(empty, L"/Calls/Count", 1));
    EXPECT_EQ(empty.FirstChild(), nullptr);
}

TEST_F(SettingsStoreTest, SaveKeepsBackupsAndNeverWritesApplicationSettings) {
    WriteAll();
    const std::string application = Read(L"\\ApplicationSettings.xml");
    const std::string settings = Read(L"\\UserSettings.xml");
    const std::string language = Read(L"\\UserSettingsLanguage.xml");
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);
    EXPECT_TRUE(store.SetInt(3, L"/Settings/Build", 31));
    EXPECT_TRUE(store.SetInt(1, L"/Settings/Volume", 6));

    EXPECT_EQ(store.Save(), SettingsStore::kSaveOk);
    EXPECT_EQ(Read(L"\\ApplicationSettings.xml"), application);
    EXPECT_EQ(Read(L"\\UserSettings.old"), settings);
    EXPECT_EQ(Read(L"\\UserSettingsLanguage.old"), language);
    EXPECT_NE(Read(L"\\UserSettings.xml").find("<Volume>6</Volume>"), std::string::npos);
}

TEST_F(SettingsStoreTest, DocumentsThatFailedToLoadAreNotWritten) {
    WriteAll();
    const std::string foreign = SettingsXml("    <Volume>1</Volume>\n", "WF", "5.9");
    Write(L"\\UserSettings.xml", foreign);
    const std::string language = Read(L"\\UserSettingsLanguage.xml");
    ASSERT_EQ(store.Load(), SettingsStore::kLoadUserSettingsFailed);

    EXPECT_EQ(store.Save(), SettingsStore::kSaveUserSettingsFailed);
    EXPECT_EQ(Read(L"\\UserSettings.xml"), foreign);
    EXPECT_EQ(Read(L"\\UserSettingsLanguage.xml"), language);

    // Before any load there is nothing to write.
    SettingsStore unloaded;
    unloaded.SetBasePath(kBase);
    const std::string userData = Read(L"\\UserData.xml");
    EXPECT_EQ(unloaded.Save(), SettingsStore::kSaveUserDataFailed);
    EXPECT_EQ(Read(L"\\UserData.xml"), userData);
}

bool FailUserSettingsRename(const std::wstring& from, const std::wstring& to) {
    if (to.find(L"UserSettings.xml") != std::wstring::npos) return false;
    return platform::MoveFile(from, to);
}

TEST_F(SettingsStoreTest, InterruptedSaveLeavesPreviousFileWhole) {
    WriteAll();
    const std::string before = Read(L"\\UserSettings.xml");
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);
    ASSERT_TRUE(store.SetInt(1, L"/Settings/Volume", 8));

    SetXmlRenameHookForTesting(&FailUserSettingsRename);
    EXPECT_EQ(store.Save(), SettingsStore::kSaveUserSettingsFailed);
    SetXmlRenameHookForTesting(nullptr);

    EXPECT_EQ(Read(L"\\UserSettings.xml"), before);
    EXPECT_EQ(Read(L"\\UserSettings.old"), before);
    EXPECT_FALSE(Exists(L"\\UserSettings.xml.tmp"));
    SettingsStore again;
    again.SetBasePath(kBase);
    EXPECT_EQ(again.Load(), SettingsStore::kLoadOk);
    int32_t volume = 0;
    EXPECT_TRUE(again.GetInt(1, L"/Settings/Volume", volume));
    EXPECT_EQ(volume, 5);

    // A temporary file left behind by a real interruption is simply overwritten.
    Write(L"\\UserSettings.xml.tmp", "<Settings><Volu");
    EXPECT_EQ(store.Save(), SettingsStore::kSaveOk);
    EXPECT_FALSE(Exists(L"\\UserSettings.xml.tmp"));
    EXPECT_EQ(again.Reload(), SettingsStore::kLoadOk);
    EXPECT_TRUE(again.GetInt(1, L"/Settings/Volume", volume));
    EXPECT_EQ(volume, 8);
}

TEST_F(SettingsStoreTest, LoadDefaultsReplacesInMemoryOnly) {
    WriteAll();
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);
    const std::string settings = Read(L"\\UserSettings.xml");

    // Without factory files the current settings stay.
    EXPECT_EQ(store.LoadDefaults(), SettingsStore::kLoadUserSettingsFailed);
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 5);
    EXPECT_FALSE(SettingsStore::IsSettingsChanged());

    Write(L"\\UserSettings.default", SettingsXml("    <Volume>3</Volume>\n"));
    EXPECT_EQ(store.LoadDefaults(), SettingsStore::kLoadLanguageSettingsFailed);
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 3);
    EXPECT_EQ(IntOr(2, L"/Settings/Language", -1), 2);

    Write(L"\\UserSettingsLanguage.default", SettingsXml("    <Language>0</Language>\n"));
    EXPECT_EQ(store.LoadDefaults(), SettingsStore::kLoadOk);
    EXPECT_EQ(IntOr(2, L"/Settings/Language", -1), 0);
    EXPECT_TRUE(SettingsStore::IsSettingsChanged());
    EXPECT_EQ(Read(L"\\UserSettings.xml"), settings);

    EXPECT_EQ(store.Save(), SettingsStore::kSaveOk);
    EXPECT_NE(Read(L"\\UserSettings.xml").find("<Volume>3</Volume>"), std::string::npos);
}

TEST_F(SettingsStoreTest, ReloadDiscardsUnsavedChanges) {
    WriteAll();
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);
    ASSERT_TRUE(store.SetInt(1, L"/Settings/Volume", 9));
    ASSERT_TRUE(store.SetInt(1, L"/Settings/Extra", 1));
    Write(L"\\UserSettingsLanguage.xml", SettingsXml("    <Language>6</Language>\n"));

    EXPECT_EQ(store.Reload(), SettingsStore::kLoadOk);
    EXPECT_EQ(IntOr(1, L"/Settings/Volume", -1), 5);
    EXPECT_EQ(IntOr(1, L"/Settings/Extra", -1), -1);
    EXPECT_EQ(IntOr(2, L"/Settings/Language", -1), 6);
}

TEST_F(SettingsStoreTest, ConcurrentAccessIsSerialised) {
    WriteAll();
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);
    // Lists of changing length add and delete elements under one shared parent while
    // the other threads walk it.
    constexpr int kThreads = 4;
    constexpr int kRounds = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kRounds; ++i) {
                const XmlStringList values((i + t) % 4 + 1, std::to_wstring(t));
                store.SetStringList(1, L"/Settings/Items/Item", values);
                XmlStringList read;
                store.GetStringList(1, L"/Settings/Items/Item", read);
                store.SetInt(1, L"/Settings/Items/Count", i);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    XmlStringList items;
    EXPECT_TRUE(store.GetStringList(1, L"/Settings/Items/Item", items));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items, XmlStringList(items.size(), items.front()));
    EXPECT_EQ(IntOr(1, L"/Settings/Items/Count", -1), kRounds - 1);
}

TEST(SettingsStoreInstanceTest, LivesUntilTheLastHolderLetsGo) {
    SettingsStore::ResetInstanceForTesting();
    CountedPtr<SettingsStore> first = SettingsStore::GetInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(SettingsStore::GetInstance().Get(), first.Get());
    first->SetBasePath(L"\\A\\");

    SettingsStore::DestroyInstance();
    EXPECT_FALSE(SettingsStore::GetInstance());
    EXPECT_EQ(first.UseCount(), 1);
    EXPECT_EQ(first->GetBasePath(), L"\\A\\");

    SettingsStore::ResetInstanceForTesting();
    CountedPtr<SettingsStore> second = SettingsStore::GetInstance();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    SettingsStore::ResetInstanceForTesting();
}

}  // namespace
