#pragma once
// The one lock held around every map drawer's Draw (main map, schematic view): the canvas
// clip, the polygon clipper's scratch space and similar process-wide drawing state rely on
// only one map drawing running at a time.
class RecursiveLock;

RecursiveLock& MapDrawingLock();
