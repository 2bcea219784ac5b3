#pragma once
// The two documents of one overmap archive, its folder and the mount that holds the
// archive. Destroying it unmounts the archive.
#include <memory>
#include <string>

#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/xml/XmlDocument.h"

struct PoiOvermapDocuments {
    // The archive's folder; the overmap's files are opened below it.
    std::wstring directory;
    std::unique_ptr<XmlDocument> info;  // "PoiInfo.xml"
    std::unique_ptr<XmlDocument> data;  // "PoiData.xml"
    std::unique_ptr<SfsArchiveMount> mount = std::make_unique<SfsArchiveMount>();
};
