#pragma once
// The encoding helpers are free functions; nothing to declare ahead but the writer they feed.

class ByteWriter;
