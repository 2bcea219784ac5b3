#pragma once
// A device root with overmap archives, a fresh archive file system and a manager of the
// test's own, with the fake image registry and core link set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/pointers/RefCntPtr.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "search/overmap/ExtPoiManager.h"
#include "tests/search/overmap/OvermapFakes.h"
#include "tests/support/SampleOvermap.h"
#include "tests/support/TempDeviceRoot.h"

namespace overmaptest {

inline const std::wstring kMuseum = L"\\Card\\Museum\\museum.sfs";
inline const std::wstring kTours = L"\\Card\\Tours\\tours.sfs";

class OvermapFixture : public ::testing::Test {
protected:
    OvermapFixture() {
        SfsModuleInit::ResetForTesting();
        DynamicImageRegistry::SetInstance(&images_);
        manager_ = std::make_unique<ExtPoiManager>();
        manager_->SetCoreLink(LinkHandle(link_));
    }
    ~OvermapFixture() override {
        manager_.reset();
        DynamicImageRegistry::SetInstance(nullptr);
        SfsModuleInit::ResetForTesting();
    }

    void Write(const std::wstring& path, const testsupport::OvermapArchive& archive) const {
        root_.WriteFile(path, archive.Build());
    }
    // An archive whose two documents have the general section and the bodies.
    void WriteDocuments(const std::wstring& path, const testsupport::OvermapGeneralDesc& general,
                        const std::string& infoBody = "", const std::string& dataBody = "") const {
        Write(path, testsupport::OvermapArchive()
                        .File("PoiInfo.xml", testsupport::OvermapDocumentXml(general, infoBody))
                        .File("PoiData.xml", testsupport::OvermapDocumentXml(general, dataBody)));
    }

    TempDeviceRoot root_;
    FakeImageRegistry images_;
    quor::RefCntPtr<FakeOvermapLink> link_{new FakeOvermapLink};
    std::unique_ptr<ExtPoiManager> manager_;
};

}  // namespace overmaptest
