#pragma once
// Forward declarations of the update copier, for headers that only pass its parts around.

class IDesktopUi;
class ConsoleUi;
class MessageTable;
struct CopyShared;
class CopyDlg;
class CopyApp;
class IRegistry;
class IOsVersion;
class ILocalFiles;
class ILocalFile;
class RecursiveFileFinder;
class FileTransfer;
class UpdateWorker;
struct UpdateWorkerParts;
