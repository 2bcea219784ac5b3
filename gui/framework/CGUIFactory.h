#pragma once
// Turns dialog stream elements into live objects. The framework factory knows its own
// control, behaviour and layouter IDs; for every other ID it asks the application's user
// factory, which derives from it.
#include <cstdint>

class CGUIAttachedBehaviour;
class CGUICommand;
class CGUILayouter;
class CGUIObject;

class CGUIFactory {
public:
    // Control IDs of the framework's own classes.
    static constexpr int32_t kCompositeObjectId = -21;
    static constexpr int32_t kObjectId = -22;

    // The existing factory or a new one.
    static CGUIFactory* CreateInstance();
    static CGUIFactory* GetInstance();
    static void DeleteInstance();
    // Takes ownership; replaces (and deletes) an earlier user factory.
    static void SetUserFactory(CGUIFactory* factory);
    static CGUIFactory* GetUserFactory();
    static void DeleteUserFactory();

    CGUIFactory(const CGUIFactory&) = delete;
    CGUIFactory& operator=(const CGUIFactory&) = delete;
    virtual ~CGUIFactory();

    // Constructs the control for the ID and lets it read its attributes; none for an
    // unknown ID. Throws after logging when construction or reading fails.
    virtual CGUIObject* LoadControl(int32_t controlId);
    virtual CGUILayouter* LoadLayouter(int32_t layouterId);
    virtual CGUIAttachedBehaviour* LoadBehaviour(int32_t behaviourId);
    virtual CGUICommand* LoadCommand(int32_t commandId);
    // One element: tag, control ID, the object's attributes, tag.
    virtual CGUIObject* LoadDialogFromStream();

    // Tag, ID (0 = none, nothing more read), the object's attributes, tag. An ID that no
    // factory knows without a user factory logs and gives none.
    static CGUILayouter* LoadLayouterFromStream();
    static CGUIAttachedBehaviour* LoadBehaviourFromStream();
    static CGUICommand* LoadCommandFromStream();

    int32_t GetControlID() const { return controlId_; }

protected:
    CGUIFactory() = default;

private:
    int32_t controlId_ = 0;
};
