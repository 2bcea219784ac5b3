#include "gui/framework/CGUIFactory.h"

#include <memory>
#include <type_traits>

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUILayouter.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/behaviours/CGUIAnchorLayouter.h"
#include "gui/framework/behaviours/CGUIHotkeysBehaviour.h"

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

CGUIFactory* CGUIFactory::GetInstance() { return g_factory.get(); }
void CGUIFactory::DeleteInstance() { g_factory.reset(); }
void CGUIFactory::SetUserFactory(CGUIFactory* factory) { g_userFactory.reset(factory); }
CGUIFactory* CGUIFactory::GetUserFactory() { return g_userFactory.get(); }
void CGUIFactory::DeleteUserFactory() { g_userFactory.reset(); }

CGUIFactory::~CGUIFactory() = default;

CGUIObject* CGUIFactory::LoadControl(int32_t controlId) {
    std::unique_ptr<CGUIObject> control;
    try {
        switch (controlId) {
            case kCompositeObjectId: control = std::make_unique<CGUICompositeObject>(0, 0, 0, 0, nullptr, 0); break;
            case kObjectId: control = std::make_unique<CGUIObject>(); break;
            default: return nullptr;
        }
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
