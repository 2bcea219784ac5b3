#pragma once
// GUI image IDs for pictures the program builds at run time: 703 to 1703. An ID is free
// while the graphics wrapper's image table holds nothing under it. The map styles' drawing
// threads hand IDs out too, so the search, the registration and the release all run under
// one process-wide lock, which the picture cache takes as well.
#include <cstdint>
#include <memory>

class GUIBitmapPair;
class RecursiveLock;

constexpr int32_t kFirstDynamicImageID = 703;
constexpr int32_t kLastDynamicImageID = 1703;

RecursiveLock& DynamicImageLock();
// The lowest free dynamic ID, or 0 (logged) when all are taken.
int32_t GetFreeDynamicImageID();
// Stores the entry under a free ID and counts one use of it; the ID, or 0 when none was
// free (or no image table is there), and the entry then stays the caller's.
int32_t RegisterDynamicImage(std::unique_ptr<GUIBitmapPair>& entry);
// Gives one use back; the last one unloads the image and frees the ID. Other IDs are ignored.
void FreeDynamicImage(int32_t imageId);
