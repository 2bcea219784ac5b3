// The demo tree's INI sources (data/ini) read through the profile operations at the device
// paths where the demo tree puts them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/profile/Profile.h"
#include "tests/foundation/profile/ProfileTestFixture.h"
#include "tests/support/SourceTree.h"

namespace {

constexpr wchar_t kMap[] = L"\\Card\\Maps\\DemoLandTavo.map";

// Each case copies the sources it needs with Ship before it reads them back, because the device
// root starts without any INI file. The base fixture drops the reader and the cache around each
// case, so text read in one case can't answer for another.
class ShippedProfileFilesTest : public ProfileFixture {
protected:
    // The source is read in binary so that CR LF pairs arrive unchanged; text mode may fold them
    // to LF on Windows, and the check for them would fail. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void Ship(const std::string& name, const std::wstring& devicePath) {
        const std::string path = testsupport::SourceFile("data/ini/" + name);
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "data/ini/" << name;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(text.find("\r\n"), std::string::npos) << name << " has CR LF line ends";
        WriteText(devicePath, text);
    }
    // The default differs from each expected value, so a key that is not found shows up as a
    // mismatch.
    static std::wstring Get(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
        std::wstring value;
        ProfileGetString(value, section, key, file, L"(missing)");
        return value;
    }
};

TEST_F(ShippedProfileFilesTest, MapAndConfigurationPathsReadBack) {
    Ship("RariDid.ini", L"\\Qelmo\\RariDid.ini");
    Ship("Kovex.ini", L"\\Windows\\Kovex.ini");
    const struct {
        const wchar_t* file;
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {
        {L"\\Qelmo\\RariDid.ini", L"DB", L"FileName", kMap},
        {L"\\Qelmo\\RariDid.ini", L"Sounds", L"Path", L"\\Qelmo\\sound\\"},
        {L"\\Windows\\Kovex.ini", L"Properties", L"Last used database directory", kMap},
        {L"\\Windows\\Kovex.ini", L"Properties", L"ConfigFilesDir", L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS"},
        {L"\\Windows\\Kovex.ini", L"Kovex", L"DB", L"\\Card\\Maps"},
    };
    for (const auto& c : cases) EXPECT_EQ(Get(c.file, c.section, c.key), c.value) << c.file << " " << c.key;
    // The default -1 can't be mistaken for the stored 1.
    EXPECT_EQ(ProfileGetInt(L"Properties", L"Language", L"\\Windows\\Kovex.ini", -1), 1);
}

}  // namespace
