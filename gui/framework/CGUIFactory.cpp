#include "gui/framework/CGUIFactory.h"

#include <memory>
#include <type_traits>

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIInputField.h"
#include "gui/framework/CGUILayouter.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/behaviours/CGUIAnchorLayouter.h"
#include "gui/framework/behaviours/CGUIHotkeysBehaviour.h"
#include "gui/framework/controls/CGUICheckBox.h"
#include "gui/framework/controls/CGUICursor.h"
#include "gui/framework/controls/CGUIElementsButton.h"
#include "gui/framework/controls/CGUIImageCheckBox.h"
#include "gui/framework/controls/CGUIImageRadioButton.h"
#include "gui/framework/controls/CGUIImageSlider.h"
#include "gui/framework/controls/CGUIMessageBox.h"
#include "gui/framework/controls/CGUIMultiToggleButton.h"
#include "gui/framework/controls/CGUINumPad.h"
#include "gui/framework/controls/CGUIPulldownMenu.h"
#include "gui/framework/controls/CGUIRadioButtonGroup.h"
#include "gui/framework/controls/CGUIScrollBar.h"
#include "gui/framework/controls/CGUIScrollableList.h"
#include "gui/framework/controls/CGUISlider.h"
#include "gui/framework/controls/CGUITitleBar.h"
#include "gui/framework/controls/CGUIWindow.h"

namespace {

std::unique_ptr<CGUIFactory> g_factory;
std::unique_ptr<CGUIFactory> g_userFactory;

CGUIException FactoryError(const CGUIString& message) {
    return CGUITrace::GetInstance().LogError("ERROR: ", message);
}

CGUIStreamReader& Reader() { return *CGUIStreamReader::GetInstance(); }

// Behaviour, layouter and command elements: the framework factory first, then the user
// factory. Streaming errors pass; anything else becomes failText's exception.
template <typename T, typename FailText>
T* LoadElement(T* (CGUIFactory::*load)(int32_t), const char* invalidText, FailText failText) {
    int32_t id = 0;
    try {
        Reader().ReadComment();
        id = Reader().ReadInt();
        T* made = nullptr;
        if (id != 0) {
            if (CGUIFactory* factory = CGUIFactory::GetInstance()) made = (factory->*load)(id);
            if (!made) {
                if (CGUIFactory* user = CGUIFactory::GetUserFactory()) {
                    made = (user->*load)(id);
                } else {
                    static_cast<void>(FactoryError(invalidText + CGUIString(id) + ". There is no user factory.\n"));
                }
            }
        }
        try {
            Reader().ReadComment();
        } catch (...) {
            // Behaviours and layouters are ours until handed out; commands belong to
            // the command handler from their construction on.
            if constexpr (!std::is_same_v<T, CGUICommand>) delete made;
            throw;
        }
        return made;
    } catch (CGUIStreamingException&) {
        throw;
    } catch (...) {
        throw FactoryError(failText(id));
    }
}

}  // namespace

CGUIFactory* CGUIFactory::CreateInstance() {
    if (!g_factory) g_factory.reset(new CGUIFactory());
    return g_factory.get();
}

void CGUIFactory::InstallInstance(std::unique_ptr<CGUIFactory> factory) {
    if (!g_factory) g_factory = std::move(factory);
}

CGUIFactory* CGUIFactory::GetInstance() { return g_factory.get(); }
void CGUIFactory::DeleteInstance() { g_factory.reset(); }
void CGUIFactory::SetUserFactory(CGUIFactory* factory) { g_userFactory.reset(factory); }
CGUIFactory* CGUIFactory::GetUserFactory() { return g_userFactory.get(); }
void CGUIFactory::DeleteUserFactory() { g_userFactory.reset(); }

CGUIFactory::~CGUIFactory() = default;

namespace {

// One row per framework control: its ID and its default construction.
struct ControlRow {
    int32_t id;
    std::unique_ptr<CGUIObject> (*make)();
};

template <typename T>
std::unique_ptr<CGUIObject> MakeControl() {
    return std::make_unique<T>();
}

std::unique_ptr<CGUIObject> MakeComposite() { return std::make_unique<CGUICompositeObject>(0, 0, 0, 0, nullptr, 0); }

constexpr ControlRow kControlRows[] = {
    {CGUIFactory::kScrollBarId, &MakeControl<CGUIScrollBar>},
    {CGUIFactory::kScrollableListId, &MakeControl<CGUIScrollableList>},
    {CGUIFactory::kTitleBarId, &MakeControl<CGUITitleBar>},
    {CGUIFactory::kWindowId, &MakeControl<CGUIWindow>},
    {CGUIFactory::kMessageBoxId, &MakeControl<CGUIMessageBox>},
    {CGUIFactory::kElementsButtonId, &MakeControl<CGUIElementsButton>},
    {CGUIFactory::kCursorId, &MakeControl<CGUICursor>},
    {CGUIFactory::kCheckBoxId, &MakeControl<CGUICheckBox>},
    {CGUIFactory::kPulldownMenuId, &MakeControl<CGUIPulldownMenu>},
    {CGUIFactory::kNumPadId, &MakeControl<CGUINumPad>},
    {CGUIFactory::kImageRadioButtonId, &MakeControl<CGUIImageRadioButton>},
    {CGUIFactory::kRadioButtonId, &MakeControl<CGUIRadioButton>},
    {CGUIFactory::kImageSliderId, &MakeControl<CGUIImageSlider>},
    {CGUIFactory::kSliderId, &MakeControl<CGUISlider>},
    {CGUIFactory::kMultiToggleButtonId, &MakeControl<CGUIMultiToggleButton>},
    {CGUIFactory::kRadioButtonGroupId, &MakeControl<CGUIRadioButtonGroup>},
    {CGUIFactory::kImageCheckBoxId, &MakeControl<CGUIImageCheckBox>},
    {CGUIFactory::kInputFieldId, &MakeControl<CGUIInputField>},
    {CGUIFactory::kTextFieldId, &MakeControl<CGUITextField>},
    {CGUIFactory::kImageId, &MakeControl<CGUIImage>},
    {CGUIFactory::kImageButtonId, &MakeControl<CGUIImageButton>},
    {CGUIFactory::kButtonId, &MakeControl<CGUIButton>},
    {CGUIFactory::kCompositeObjectId, &MakeComposite},
    {CGUIFactory::kObjectId, &MakeControl<CGUIObject>},
};

}  // namespace

CGUIObject* CGUIFactory::LoadControl(int32_t controlId) {
    const ControlRow* row = nullptr;
    for (const ControlRow& candidate : kControlRows) {
        if (candidate.id == controlId) row = &candidate;
    }
    if (!row) return nullptr;
    std::unique_ptr<CGUIObject> control;
    try {
        control = row->make();
    } catch (...) {
        throw FactoryError("CGUIFactory::LoadControl: Can not construct control. ControlID " + CGUIString(controlId) +
                           ". ID is valid, but default constructor failed.\n");
    }
    try {
        control->ReadFromStream();
    } catch (CGUIStreamingException& e) {
        e.SetControlID(controlId);
        throw;
    } catch (...) {
        throw FactoryError("CGUIFactory::LoadControl: Exception while reading attributes of control with ID " +
                           CGUIString(controlId) + ".\n");
    }
    return control.release();
}

namespace {
// The framework's own layouter and behaviour.
constexpr int32_t kAnchorLayouterId = -1;
constexpr int32_t kHotkeysBehaviourId = -1;

template <typename T>
T* MadeAndRead() {
    auto made = std::make_unique<T>();
    made->ReadFromStream();
    return made.release();
}
}  // namespace

CGUILayouter* CGUIFactory::LoadLayouter(int32_t layouterId) {
    return layouterId == kAnchorLayouterId ? MadeAndRead<CGUIAnchorLayouter>() : nullptr;
}

CGUIAttachedBehaviour* CGUIFactory::LoadBehaviour(int32_t behaviourId) {
    return behaviourId == kHotkeysBehaviourId ? MadeAndRead<CGUIHotkeysBehaviour>() : nullptr;
}
CGUICommand* CGUIFactory::LoadCommand(int32_t) { return nullptr; }

CGUIObject* CGUIFactory::LoadDialogFromStream() {
    try {
        Reader().ReadComment();
        const int32_t id = Reader().ReadInt();
        controlId_ = id;
        std::unique_ptr<CGUIObject> object(LoadControl(id));
        if (!object) {
            try {
                CGUIFactory* user = GetUserFactory();
                if (!user) {
                    throw FactoryError("CGUIFactory::LoadDialogFromStream: Cannot construct object that is "
                                       "associated with control ID " +
                                       CGUIString(id) + ". Unknown ID.\n");
                }
                object.reset(user->LoadControl(id));
            } catch (CGUIStreamingException&) {
                throw;
            } catch (...) {
                throw FactoryError("CGUIFactory::LoadDialogFromStream(): User factory failed to stream control. "
                                   "ControlID " +
                                   CGUIString(id) + ". LoadControl() of user factory failed.\n");
            }
        }
        Reader().ReadComment();
        return object.release();
    } catch (CGUIStreamingException&) {
        throw;
    } catch (...) {
        throw FactoryError("CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n");
    }
}

CGUILayouter* CGUIFactory::LoadLayouterFromStream() {
    return LoadElement(&CGUIFactory::LoadLayouter, "CGUIFactory::LoadLayouterFromStream: Invalid layouter ID ",
                       [](int32_t) {
                           return CGUIString("CGUIFactory::LoadLayouterFromStream: Could not load layouter from "
                                             "streaming file.\n");
                       });
}

CGUIAttachedBehaviour* CGUIFactory::LoadBehaviourFromStream() {
    return LoadElement(&CGUIFactory::LoadBehaviour, "CGUIFactory::LoadBehaviourFromStream: Invalid behaviour ID ",
                       [](int32_t) {
                           return CGUIString("CGUIFactory::LoadBehaviourFromStream: Could not load behaviour from "
                                             "streaming file.\n");
                       });
}

CGUICommand* CGUIFactory::LoadCommandFromStream() {
    return LoadElement(&CGUIFactory::LoadCommand, "CGUIFactory::LoadCommandFromStream: Invalid command ID ",
                       [](int32_t id) {
                           return "CGUIFactory::LoadCommandFromStream: Could not load command with ID (" +
                                  CGUIString(id) + ") from streaming file.\n";
                       });
}

CGUIText* CGUIFactory::LoadTextFromStream() {
    CGUIStreamReader& reader = Reader();
    reader.ReadComment();
    std::unique_ptr<CGUIText> text;
    if (reader.ReadInt() != 0) {
        text = std::make_unique<CGUIText>(nullptr, 0, 0, 0, true);
        text->ReadFromStream();
    }
    reader.ReadComment();
    return text.release();
}

namespace {

// Called inside a catch: the failure of a dialog file as the caller sees it.
[[noreturn]] void ThrowDialogFileFailure(const CGUIString& fileName, int32_t line) {
    try {
        throw;
    } catch (CGUIStreamingException& e) {
        e.SetFileName(fileName);
        e.SetLineNumber(line);
        e.SetErrorKind(CGUIStreamingException::kControlAttributes);
        CGUIString message;
        e.GetErrorMessage(message);
        throw FactoryError(message);
    } catch (...) {
        throw FactoryError("CGUIFactory::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file '" +
                           fileName + "'.\n");
    }
}

}  // namespace

CGUIObject* CGUIFactory::LoadDialogFromFile(const CGUIString& fileName) {
    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = files ? files->Open(fileName) : nullptr;
    if (!stream) throw FactoryError("CGUIFactory::LoadDialogFromFile: Could not open file '" + fileName + "'.\n");
    CGUIStreamReader* reader = CGUIStreamReader::GetInstance();
    // Every way out unbinds the stream and gives it back.
    const auto release = [&] {
        if (reader) reader->ReleaseStream();
        static_cast<void>(files->Close(stream));
    };
    int32_t version = kDialogFileVersion;
    std::unique_ptr<CGUIObject> root;
    try {
        if (!reader) throw FactoryError("CGUIFactory::LoadDialogFromFile: There is no stream reader.\n");
        reader->SetStream(stream);
        reader->ReadComment();
        version = reader->ReadInt();
        if (version == kDialogFileVersion) root.reset(LoadDialogFromStream());
    } catch (...) {
        const int32_t line = reader ? reader->GetLineNumber() : 0;
        release();
        ThrowDialogFileFailure(fileName, line);
    }
    release();
    if (version != kDialogFileVersion) {
        throw FactoryError("CGUIFactory::LoadDialogFromFile: Invalid file version " + CGUIString(version) + ".\n");
    }
    return root.release();
}

void CGUIFactory::LoadChildrenOfDialogFromFile(const CGUIString& fileName, CGUICompositeObject* target) {
    std::unique_ptr<CGUIObject> loaded(LoadDialogFromFile(fileName));
    if (!loaded || !loaded->IsCompositeObject()) {
        throw FactoryError("CGUIFactory::LoadChildrenOfDialogFromFile: The container is not a composite object.\n");
    }
    auto* container = static_cast<CGUICompositeObject*>(loaded.get());
    while (container->GetNumberOfChildren() > 0) {
        CGUIObject* child = container->GetChild(0);
        static_cast<void>(container->RemoveObject(child));
        target->AddObject(child);
    }
}
