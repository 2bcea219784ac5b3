/*
 * Builds a small device tree in two steps: the resource container is assembled in memory, then
 * written below the root together with the settings documents. The container's parts refer to each
 * other by file name and by object handle, so a name or number changed in one place has to change
 * in its counterpart. The options affect only the container's folder and the settings, never the
 * container's bytes.
 */
#include "tests/support/QelmoFixtureRoot.h"

#include <string>
#include <vector>

#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/GlobalPropertiesWriter.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/LanguageFileWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"
#include "tests/support/writers/ResourceListWriter.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace testsupport {
namespace {

constexpr int kDialogCount = 157;
constexpr int kStartupDialog = 152;
constexpr int kExitTextId = 596;

std::vector<uint8_t> StartupDialog() {
    GuiButtonDesc button;
    // Handle 1900 lies above the dialog handles, which run from 1000 to 1156, so the button can't
    // share one with a dialog.
    button.object = GuiPlain(40, 40, 200, 60, kFixtureDialogHandleBase + 900);
    // No label: the fonts are registered only after the start-up dialog is read.
    const GuiObjectDesc root = GuiComposite(0, 0, 480, 272, kFixtureDialogHandleBase + kStartupDialog,
                                            {GuiControlChild(button, &WriteGuiButtonElement)});
    GuiStreamWriter out(GuiStreamFormat::Binary);
    WriteGuiDialogFile(out, root);
    return out.Bytes();
}

// The framework's text defaults (colour, font, size, attribute) and control colours.
std::vector<uint8_t> Properties() {
    GlobalPropertiesWriter properties;
    // Only the first ID is stated. The loop's id picks a name and a value but isn't passed on, so
    // the number and order of the calls below matter.
    properties.SetFirstID(-29).Integer("TextColour", 0x102030);
    // The controls' colours (standard, pressed, frame) light grey; the others 0.
    for (int id = -28; id <= -22; ++id) {
        // Of the seven entries P28 to P22, this picks P26, P25 and P24.
        const bool colour = id >= -26 && id <= -24;
        properties.Integer("P" + std::to_string(-id), colour ? 0xC0C0C0 : 0);
    }
    properties.Integer("TextFont", 2).Integer("TextFontSize", 14).Float("TextAttribute", 1.5f);
    return properties.Build();
}

}  // namespace

std::vector<uint8_t> QelmoFixtureContainer() {
    ResolutionRecordDesc record;
    record.key = "480x272";
    // These four names must match the entries added to the container below.
    record.imageList = "Images.lst";
    record.fontList = "Fonts.lst";
    record.soundList = "Sounds.lst";
    record.propertiesFile = "Global.prop";
    DialogTableWriter table;
    // Lists d0.dlg to d156.dlg with handles 1000 to 1156, but only d152.dlg is put into the
    // container; a test that opens another dialog has to supply its file.
    for (int i = 0; i < kDialogCount; ++i) table.Entry({i, "d" + std::to_string(i) + ".dlg", kFixtureDialogHandleBase + i});
    ResourceContainerWriter container;
    LanguageFileWriter english;
    english.NumberedLines("text ", kExitTextId - 1);
    english.Line("The storage card has been removed");
    container.Add("language_files/English.lng", english.Build());
    container.Add("BinaryConfig.xml", ResolutionConfigWriter().Record(record).Build())
        .Add("DialogInfo.xml", table.Build())
        .Add("Global.prop", Properties())
        .Add("d" + std::to_string(kStartupDialog) + ".dlg", StartupDialog())
        .Add("Images.lst", ResourceListWriter(ResourceListKind::Images).Build())
        .Add("Fonts.lst", ResourceListWriter(ResourceListKind::Fonts).Build())
        .Add("Sounds.lst", ResourceListWriter(ResourceListKind::Sounds).Build());
    return container.Build();
}

void WriteQelmoFixtureRoot(const TempDeviceRoot& root, const QelmoFixtureOptions& options) {
    std::wstring containerFolder = L"\\Qelmo\\";
    if (!options.resourcePrefix.empty()) {
        root.WriteFile(L"\\Qelmo\\resourceprefix_ppc", options.resourcePrefix + "\r\n");
        // Widened character by character, so the prefix must be plain ASCII. The file name is
        // appended directly, so it must also end in a backslash. The line break goes only into the
        // prefix file.
        containerFolder = std::wstring(options.resourcePrefix.begin(), options.resourcePrefix.end());
    }
    root.WriteFile(containerFolder + L"WF6ResourcesBinary.res", QelmoFixtureContainer());
    SettingsDocumentBodies bodies;
    // 0 is written as a value of its own; only a negative number leaves the key out.
    if (options.startupComplete >= 0) {
        bodies.user = "<StartupSettingComplete>" + std::to_string(options.startupComplete) + "</StartupSettingComplete>";
    }
    // Without the option the language body stays empty, though the container still carries the
    // English texts.
    if (options.english) bodies.language = "<Language>1</Language>";
    WriteSettingsDocuments(root, L"\\Qelmo\\Settings", bodies);
}

}  // namespace testsupport
