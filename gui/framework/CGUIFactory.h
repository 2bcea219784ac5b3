#pragma once
// Turns dialog stream elements into live objects. The framework factory knows its own
// control, behaviour and layouter IDs; for every other ID it asks the application's user
// factory, which derives from it.
#include <cstdint>
#include <memory>

class CGUIAttachedBehaviour;
class CGUICommand;
class CGUICompositeObject;
class CGUILayouter;
class CGUIObject;
class CGUIString;
class CGUIText;

class CGUIFactory {
public:
    // Control IDs of the framework's own classes.
    static constexpr int32_t kScrollBarId = -2;
    static constexpr int32_t kScrollableListId = -3;
    static constexpr int32_t kTitleBarId = -4;
    static constexpr int32_t kWindowId = -5;
    static constexpr int32_t kMessageBoxId = -6;
    static constexpr int32_t kInputFieldId = -7;
    static constexpr int32_t kElementsButtonId = -8;
    static constexpr int32_t kCursorId = -9;
    static constexpr int32_t kCheckBoxId = -10;
    static constexpr int32_t kPulldownMenuId = -11;
    static constexpr int32_t kNumPadId = -12;
    static constexpr int32_t kTextFieldId = -13;
    static constexpr int32_t kImageRadioButtonId = -14;
    static constexpr int32_t kRadioButtonId = -15;
    static constexpr int32_t kImageSliderId = -16;
    static constexpr int32_t kSliderId = -17;
    static constexpr int32_t kImageId = -18;
    static constexpr int32_t kImageButtonId = -19;
    static constexpr int32_t kButtonId = -20;
    static constexpr int32_t kCompositeObjectId = -21;
    static constexpr int32_t kObjectId = -22;
    static constexpr int32_t kMultiToggleButtonId = -23;
    static constexpr int32_t kRadioButtonGroupId = -24;
    static constexpr int32_t kImageCheckBoxId = -25;
    // The only dialog file version read.
    static constexpr int32_t kDialogFileVersion = 1;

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
    // Tag, presence flag (0 = none, nothing more read), the text's attributes, tag. The
    // text is single-line, without owner.
    virtual CGUIText* LoadTextFromStream();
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

    // The root object of the dialog in the file, owned by the caller. Every failure throws
    // after logging; nothing built is handed out and the file is given back.
    CGUIObject* LoadDialogFromFile(const CGUIString& fileName);
    // Loads the file and moves the root composite's children, in order, into target.
    void LoadChildrenOfDialogFromFile(const CGUIString& fileName, CGUICompositeObject* target);

    int32_t GetControlID() const { return controlId_; }

protected:
    CGUIFactory() = default;
    // For subclasses that take the framework factory's place: installs the factory when
    // none exists, else drops it.
    static void InstallInstance(std::unique_ptr<CGUIFactory> factory);

private:
    int32_t controlId_ = 0;
};
