#pragma once
// Forward declarations of the file interface and its implementations.

class IDataFile;
class Win32File;
class SfsFile;
class SfsHandle;
class BufferedDataFile;
class DataFileStream;
class PagedDataFile;
class TextFile;
class FileOpenDialog;
