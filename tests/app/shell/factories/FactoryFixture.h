#pragma once
// What the factory tests share: recording stand-ins for every class of the factories' ID
// tables (each notes its class and constructor arguments, whether it read itself from the
// stream and when it is freed), and loading from bytes or dialog files through the kit.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUIObject.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/GuiElementWriter.h"

struct FactoryRecord {
    // "CNavRollMenu", "CSearchList19Cmd(0, 15, 1)": class and constructor arguments.
    std::vector<std::string> made;
    std::vector<std::string> freed;
    // The class whose ReadFromStream fails with a class-version error.
    std::string failingRead;
    // Creators answer with nothing.
    bool creatorsFail = false;
};

// Reads the plain object's attributes.
class RecordedControl : public CGUIObject {
public:
    RecordedControl(FactoryRecord& record, std::string name) : record_(record), name_(std::move(name)) {}
    ~RecordedControl() override { record_.freed.push_back(name_); }
    void ReadFromStream() override;
    const std::string& Name() const { return name_; }
    bool WasRead() const { return read_; }

private:
    FactoryRecord& record_;
    std::string name_;
    bool read_ = false;
};

// Reads nothing.
class RecordedCommand : public CGUICommand {
public:
    RecordedCommand(FactoryRecord& record, std::string made) : record_(record), made_(std::move(made)) {}
    ~RecordedCommand() override { record_.freed.push_back(made_); }
    void ReadFromStream() override;
    void Do() override {}
    const std::string& Made() const { return made_; }
    bool WasRead() const { return read_; }

private:
    FactoryRecord& record_;
    std::string made_;
    bool read_ = false;
};

// Every control and command slot of the tables, filled with recording creators or cleared.
void FillEverySlot(FactoryRecord& record);
void ClearEverySlot();

class FactoryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FillEverySlot(record);
    }
    void TearDown() override {
        ShellTest::TearDown();
        ClearEverySlot();
    }

    // Runs load with the current reader bound to the bytes.
    template <class Load>
    auto LoadFromBytes(const std::vector<uint8_t>& bytes, Load load) {
        BytesStream stream(bytes);
        CGUIStreamReader* reader = CGUIStreamReader::GetInstance();
        reader->SetStream(&stream.file);
        struct Unbind {
            CGUIStreamReader* reader;
            ~Unbind() { reader->ReleaseStream(); }
        } unbind{reader};
        return load();
    }
    // The attributes of a plain object with the ID and geometry in pixels.
    static std::vector<uint8_t> ObjectAttributes(int32_t id, float x = 0, float y = 0, float width = 0,
                                                 float height = 0) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiObjectAttributes(out, testsupport::GuiPlain(x, y, width, height, id));
        return out.Bytes();
    }
    // Writes the dialog and loads it through the kit factory.
    std::unique_ptr<CGUIObject> LoadDialog(const testsupport::GuiObjectDesc& root) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        WriteDisk("factory.dlg", out.Bytes());
        return std::unique_ptr<CGUIObject>(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString("factory.dlg")));
    }
    // A user control element: the plain object's attributes under the control ID.
    static testsupport::GuiObjectDesc UserControl(int32_t controlId, int32_t objectId, float x = 0, float y = 0,
                                                  float width = 0, float height = 0) {
        testsupport::GuiObjectDesc desc = testsupport::GuiPlain(x, y, width, height, objectId);
        desc.controlId = controlId;
        return desc;
    }
    bool Logged(const std::string& message) const {
        for (const std::string& error : errors.Errors()) {
            if (error == message) return true;
        }
        return false;
    }

    FactoryRecord record;
};
