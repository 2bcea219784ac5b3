#pragma once
// The encoding helpers (base-32, hexadecimal text) are free functions over byte buffers:
// there are no types to declare ahead.
