#ifndef UTILITIES_FILEOPERATIONS_H
#define UTILITIES_FILEOPERATIONS_H

#include "utilities/Path.h"

#include <string>

namespace utilities {

// Tests and changes of files and directories. The operations on names hand the text to the
// system as it is and report failure only through their answer.

// The name is not empty and opens for reading as a file (a directory does not).
bool fileExists(const std::string& name);
// 1 when the permission bits that apply to the caller allow reading and writing the file or
// directory, else 0 (also for a missing name).
int isReadWritable(const std::string& name);
// The read-only bit of the name's attributes; 1 also for a name that does not exist.
int isReadOnly(const std::string& name);
// Set or clear the read-only bit; 0 when the attributes cannot be read or written.
int setReadOnly(const std::string& name);
int clearReadOnly(const std::string& name);
// Deletes a file; false for a directory, a read-only file or a missing name.
bool deleteFile(const std::string& name);
// 1 when one directory level was made (missing parents are not), else 0.
int makeDirectory(const std::string& name);
// The system's short form of the name, or the name unchanged.
std::string shortPathName(const std::string& name);

// Compares two files as text, so CR LF equals LF; false when either cannot be opened.
bool filesEqual(const std::string& name1, const std::string& name2);

// Copies the text of source onto the end of destination, created when missing. False when
// either cannot be opened, when both name one file (the file is left as it was), or when a read
// or a write of the copy fails.
bool appendFile(const std::string& source, const std::string& destination);

// normalizePath of dir1/name when dir1 is not empty and that file exists, else the same with
// dir2, else dir3/name whether it exists or not.
Path findFileInDirs(const std::string& dir1, const std::string& dir2, const std::string& dir3,
                    const std::string& name);

// Renames source to destination when source exists and destination does not; false otherwise
// and on a file-system error.
bool renameIfAbsent(const std::string& source, const std::string& destination);

// Removes the file or directory tree; true when anything was removed. File-system errors reach
// the caller.
bool removeTree(const std::string& text);

// Exists and is a directory; false on any error.
bool isDirectory(const Path& path);
bool isDirectory(const std::string& text);

// Exists and is not a directory; false on a file-system error.
bool isRegularFile(const Path& path);
bool isRegularFile(const std::string& text);
// The same as 1 or 0.
int isRegularFileFlag(const Path& path);

// False when the path exists and is not a directory; otherwise creates every missing level and
// answers true. False on a file-system error.
bool ensureDirectory(const Path& path);

// Creates every missing level and answers the path. File-system errors reach the caller.
Path ensureDirectories(const Path& path);

}  // namespace utilities

#endif
