#pragma once
// How the shell reads its tagged-text start-up files (the resolution configuration and the
// dialog table): through the resource file handler and the tagged-text reader, leaving the
// binary reader current afterwards whatever happened.
#include <functional>

class CGUIStreamReader;
class CGUIString;

// Opens the file; false when no open stream came back (nothing else is done). Otherwise
// makes the tagged-text reader current, binds the stream and runs read. On every path the
// stream is released and closed, the reader deleted when this call created it, and the
// binary reader made current again. The stream ending inside read logs "ERROR: " with
// endedMessage and throws that CGUIException; other exceptions pass unchanged.
[[nodiscard]] bool ReadTaggedFile(const CGUIString& name, const std::function<void(CGUIStreamReader&)>& read,
                                  const CGUIString& endedMessage);
