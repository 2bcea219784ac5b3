#pragma once
// The four settings documents as the device keeps them, for tests of the store and of what
// runs on it.
#include <string>

class TempDeviceRoot;

// A settings document of this product and version with `body` inside its root element.
std::string SettingsDocumentXml(const std::string& body);

struct SettingsDocumentBodies {
    std::string application{};
    std::string userData{};
    std::string user{};
    std::string language{};
};

// Writes the four documents into the folder (a device path without a final separator).
void WriteSettingsDocuments(const TempDeviceRoot& root, const std::wstring& folder,
                            const SettingsDocumentBodies& bodies);
