// The map view settings of the demo tree (data/settings) carried into the map view of the
// full 480 x 272 screen: its own automatic-zoom table, not the 320 x 240 fallback.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/app/shell/map/MapManagerFixture.h"
#include "tests/support/SourceTree.h"

namespace {

using namespace maptest;

std::string ShippedDocument(const std::string& name) {
    const std::string path = testsupport::SourceFile("data/settings/" + name);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class ShippedMapSettingsTest : public MapManagerTest {
protected:
    // The shipped documents as the first start copies them, the application settings edited.
    void LoadShipped(const std::function<void(std::string&)>& edit = {}) {
        std::string application = ShippedDocument("ApplicationSettings.xml");
        if (edit) edit(application);
        root.WriteFile(L"\\Qelmo\\Settings\\ApplicationSettings.xml", application);
        root.WriteFile(L"\\Qelmo\\Settings\\UserSettings.xml", ShippedDocument("UserSettings.default"));
        root.WriteFile(L"\\Qelmo\\Settings\\UserSettingsLanguage.xml", ShippedDocument("UserSettingsLanguage.default"));
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // The automatic-zoom table the view got for the full-screen map.
    std::vector<ZoomStep> TableOfTheFullScreen() {
        core->autoZoomTables.clear();
        MakeManager();
        EXPECT_EQ(core->viewWidth, 480);
        EXPECT_FALSE(core->autoZoomTables.empty());
        return core->autoZoomTables.empty() ? std::vector<ZoomStep>{} : core->autoZoomTables.back();
    }
    static std::vector<double> Scales(const std::vector<ZoomStep>& table) {
        std::vector<double> scales;
        for (const ZoomStep& step : table) scales.push_back(step.smoothResolution);
        return scales;
    }
};

TEST_F(ShippedMapSettingsTest, TheFullScreenMapTakesItsOwnAutoZoomTableNotTheFallback) {
    LoadShipped();
    const std::vector<ZoomStep> shipped = TableOfTheFullScreen();
    ASSERT_EQ(shipped.size(), 5u);
    EXPECT_EQ(shipped.front().speed, 120);
    EXPECT_EQ(Scales(shipped), (std::vector<double>{20, 12, 5, 2, 1}));
    // The other settings of the screen reach the view too.
    EXPECT_EQ(core->limits, (std::vector<std::pair<double, double>>{{0.5, 400.0}}));
    EXPECT_FLOAT_EQ(core->offsets.y2D, 0.6f);

    // A changed 320 x 240 table changes nothing here ...
    manager.reset();
    LoadShipped([](std::string& text) {
        Replace(text, "<SpeedSetting>120-30-0-54-150-20</SpeedSetting>", "<SpeedSetting>120-90-0-54-150-60</SpeedSetting>");
    });
    EXPECT_EQ(Scales(TableOfTheFullScreen()), Scales(shipped));

    // ... while a map without a table of its size would take it.
    manager.reset();
    LoadShipped([](std::string& text) { Replace(text, "Screen Res=\"480x272\">\n                <SpeedSetting>", "Screen Res=\"480x200\">\n                <SpeedSetting>"); });
    EXPECT_EQ(Scales(TableOfTheFullScreen()), (std::vector<double>{30, 20, 8, 3, 2}));
}

}  // namespace
