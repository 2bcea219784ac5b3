#pragma once
// A button whose face is assembled from images: per state a frame of four edges and four
// corners around a centre, which is an image stretched over the inside or a plain colour.
// One small image set makes buttons of any size. Otherwise a CGUIButton.
#include <array>
#include <cstdint>

#include "gui/framework/CGUIButton.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIElementsButton : public CGUIButton {
public:
    // States in field and stream order.
    enum State { kStandard = 0, kHighlighted, kPressed, kGrayedOut, kStateCount };
    // Frame pieces in field and stream order.
    enum Piece { kBottom = 0, kTop, kLeft, kRight, kBottomLeft, kTopLeft, kTopRight, kBottomRight, kPieceCount };

    CGUIElementsButton();
    CGUIElementsButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                       CGUICommand* command);
    CGUIElementsButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                       CGUICommand* command);

    // Each takes the pieces in the order top, bottom, left, right edge, top-left, top-right,
    // bottom-left, bottom-right corner; the old images of the set are given back.
    void SetStandardImages(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t topLeft,
                           int32_t topRight, int32_t bottomLeft, int32_t bottomRight);
    void SetHighlightedImages(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t topLeft,
                              int32_t topRight, int32_t bottomLeft, int32_t bottomRight);
    void SetPressedImages(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t topLeft,
                          int32_t topRight, int32_t bottomLeft, int32_t bottomRight);
    void SetGrayedOutImages(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t topLeft,
                            int32_t topRight, int32_t bottomLeft, int32_t bottomRight);
    // 0 = no centre image: the colour fills the centre.
    void SetCenterImage(State state, int32_t imageId);
    void SetCenterColor(State state, uint32_t colour);

    int32_t GetFrameImage(State state, Piece piece) const { return frames_[state][piece]; }
    int32_t GetCenterImage(State state) const { return centres_[state]; }

    // Version, the four frame sets, the four centre images, then the button's attributes.
    void ReadFromStream() override;
    // Image failures are logged and end the image painting; the label is drawn anyway.
    bool DoDraw() override;

private:
    void SetFrame(State state, int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t topLeft,
                  int32_t topRight, int32_t bottomLeft, int32_t bottomRight);
    State CurrentState();
    void DrawFace(State state);

    std::array<HeldImages<kPieceCount>, kStateCount> frames_;
    // The centre images are held as well, so they show without another user.
    HeldImages<kStateCount> centres_;
    std::array<uint32_t, kStateCount> colours_{};
};
