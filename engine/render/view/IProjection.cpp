/*
 * Gives projections without tilt their neutral answers: requests to tilt are refused, points map
 * to themselves and the numbers are 0, so callers need not ask first which kind they hold.
 */
#include "engine/render/view/IProjection.h"

bool IProjection::SetTilt(int32_t) { return false; }

int32_t IProjection::GetTilt() const { return 0; }

int32_t IProjection::GetDetailBandCount() const { return 0; }

int32_t IProjection::GetDetailBandTop(int32_t) const { return 0; }

bool IProjection::TiltUp() { return false; }

bool IProjection::TiltDown() { return false; }

ScreenPoint IProjection::TiltPoint(ScreenPoint point) const { return point; }

ScreenPoint IProjection::UntiltPoint(ScreenPoint point) const { return point; }

// Nothing is clipped here, so even a segment wholly off the screen gives true.
bool IProjection::ClipAndTiltSegment(ScreenPoint a, ScreenPoint b, ScreenPoint& outA, ScreenPoint& outB) const {
    outA = a;
    outB = b;
    return true;
}

int32_t IProjection::GetHorizonRow() const { return 0; }
