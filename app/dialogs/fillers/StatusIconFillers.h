#pragma once
// The status icons of the dialogs and the map screen: battery, GPS reception, traffic
// messages, logbook recording, mute and compass. Each filler turns its formatter's state
// into an image of its icon, or shows or hides the icon; a hidden icon takes no room in its
// container (a CNavRepositionCompositeObject), which is restacked whenever one appears or
// goes. The dialog variants remember the state they showed last and redraw only on a change
// (their first run always draws); the map variants set the image on every run.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/shell/CBaseFillerCmd.h"

class CGUICompositeObject;

class CStatusIconFiller : public CBaseFillerCmd {
public:
    // What an icon class says when its icon has no container, and when its run failed.
    struct Texts {
        const char* parentMissing;
        const char* caught;
    };

    // The run, its failures logged with the class's caught message.
    void Do() final;

    // The state shown last; none for the map variants.
    std::optional<int32_t> GetLastShownState() const { return lastShown_; }

protected:
    // initialLastShown: none for a filler without the cache.
    CStatusIconFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter, const Texts& texts,
                      std::optional<int32_t> initialLastShown);

    virtual void Fill() = 0;

    // The base step; false when there is no formatter or no icon. A missing container fails
    // with the parent message.
    bool Begin(CGUIObject*& icon, CGUICompositeObject*& parent);
    // True when the state is to be shown: always without the cache, else when it differs
    // from the last shown one, which it then becomes.
    bool TakeNewState(int32_t state);

    // Visible again, with the container restacked.
    static void ShowInContainer(CGUIObject& icon, CGUICompositeObject& parent);
    // Hidden, with the container restacked.
    static void HideInContainer(CGUIObject& icon, CGUICompositeObject& parent);
    // The container's stacking, when it is a repositioning composite.
    static void Restack(CGUICompositeObject& parent);

private:
    Texts texts_;
    std::optional<int32_t> lastShown_;
};

// An icon with an image per state (battery, GPS, TMC).
class CStatusImageFiller : public CStatusIconFiller {
public:
    // The image to show for a state; kKeepImage leaves the image, kUnknownState is a state
    // the icon does not know.
    static constexpr int32_t kKeepImage = 0;
    static constexpr int32_t kUnknownState = -1;

    struct Kind {
        Texts texts;
        // Null: an unknown state changes nothing and logs nothing.
        const char* unknownState;
        int32_t hidingState;
        // False when the formatter gave no state.
        bool (*readState)(CFormatter& formatter, int32_t& state);
        int32_t (*imageOf)(int32_t state);
    };

protected:
    CStatusImageFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter, const Kind& kind,
                       std::optional<int32_t> initialLastShown);
    void Fill() override;

private:
    const Kind& kind_;
};

class CStatusBatteryFillerCmd final : public CStatusImageFiller {
public:
    static constexpr int32_t kInitialState = 7;
    CStatusBatteryFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
};

class CStatusBatteryFillerMapCmd final : public CStatusImageFiller {
public:
    CStatusBatteryFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
};

class CStatusGPSFillerCmd final : public CStatusImageFiller {
public:
    static constexpr int32_t kInitialState = 5;
    CStatusGPSFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
};

class CStatusGPSFillerMapCmd final : public CStatusImageFiller {
public:
    CStatusGPSFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
};

class CStatusTMCFillerCmd final : public CStatusImageFiller {
public:
    static constexpr int32_t kInitialState = 6;
    CStatusTMCFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
};

class CStatusTMCFillerMapCmd final : public CStatusImageFiller {
public:
    CStatusTMCFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
};

// Shown while the logbook records (state 0), hidden while it does not (1).
class CStatusLogbookFillerCmd final : public CStatusIconFiller {
public:
    static constexpr int32_t kInitialState = 2;
    CStatusLogbookFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

protected:
    void Fill() override;
};

// The compass: hidden while the compass setting is off (the last direction is kept), else
// the picture of the direction; direction 8 (no fix) leaves the picture.
class CStatusDirectionFillerCmd final : public CStatusIconFiller {
public:
    static constexpr int32_t kInitialState = 9;
    CStatusDirectionFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

protected:
    void Fill() override;
};

// The map screen's mute icon, from the volume formatter: shown while muted, on every run.
// It neither needs a container nor catches anything.
class CStatusMuteFillerMapCmd final : public CBaseFillerCmd {
public:
    CStatusMuteFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};
