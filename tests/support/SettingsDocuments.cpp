/*
 * Wraps each body in the same XML head and root element and writes the results into one folder
 * through the root's device-path writer.
 */
#include "tests/support/SettingsDocuments.h"

#include "tests/support/TempDeviceRoot.h"

std::string SettingsDocumentXml(const std::string& body) {
    // The body goes in unescaped, so it must already be well-formed XML; an empty one gives a root
    // without settings.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n<Product>WF</Product>\n<Version>6.0</Version>\n" +
           body + "</Settings>\n";
}

void WriteSettingsDocuments(const TempDeviceRoot& root, const std::wstring& folder,
                            const SettingsDocumentBodies& bodies) {
    root.WriteFile(folder + L"\\ApplicationSettings.xml", SettingsDocumentXml(bodies.application));
    root.WriteFile(folder + L"\\UserData.xml", SettingsDocumentXml(bodies.userData));
    root.WriteFile(folder + L"\\UserSettings.xml", SettingsDocumentXml(bodies.user));
    root.WriteFile(folder + L"\\UserSettingsLanguage.xml", SettingsDocumentXml(bodies.language));
}
