#ifndef UTILITIES_PLATFORM_FILES_H
#define UTILITIES_PLATFORM_FILES_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace utilities {
namespace platform {

// Opens a file as a stdio stream (mode as for fopen). A directory is not a file: opening one
// fails with EISDIR, as it does on the system this library was made for. Null on failure, with
// errno set.
std::FILE* openFile(const std::string& name, const char* mode);

// Whether two open streams are one file: the same device and inode, whatever names opened them.
bool isSameFile(std::FILE* first, std::FILE* second);

// What the 32-bit file status reports of a file.
struct FileStatus {
    std::int32_t modificationTime = 0;  // seconds since 1970-01-01 00:00:00 UTC
    std::int32_t size = 0;              // bytes
};

// The status of a file or directory; false when it cannot be read or does not fit 32 bits
// (a file of 2 GiB or more).
bool fileStatus(const std::string& name, FileStatus& status);

// Sets both the access and the modification time; false on failure.
bool setFileTimes(const std::string& name, std::int32_t time);

// File attributes in the bits the library reads: the read-only bit is the owner's missing
// write permission. invalidFileAttributes (every bit set) when the name cannot be read.
const std::uint32_t readOnlyAttribute = 0x1;
const std::uint32_t directoryAttribute = 0x10;
const std::uint32_t normalAttribute = 0x80;
const std::uint32_t invalidFileAttributes = 0xFFFFFFFF;
std::uint32_t fileAttributes(const std::string& name);

// Writes the read-only bit: setting it removes every write permission, clearing it gives the
// owner write permission back. Other bits are not written. False on failure.
bool setFileAttributes(const std::string& name, std::uint32_t attributes);

// Whether the permission bits that apply to the caller (owner, group or others) allow both
// reading and writing. Judged from the mode alone, so also for a privileged caller a read-only
// file is not writable. False when the name does not exist.
bool hasReadWriteAccess(const std::string& name);

// Deletes a file. Fails on a directory and on a read-only file, as on the system this library
// was made for.
bool deleteFile(const std::string& name);

// Makes one directory level; false when it exists or a parent is missing.
bool makeDirectory(const std::string& name);

// Creates a new empty file in a directory under an unpredictable name, exclusively (never an
// existing file or a link), readable and writable by the owner alone; retries on a name
// clash. Answers the new file's name, directory + "/" + its own name, in name. False, with name
// untouched, when no file could be made.
bool createTempFile(const std::string& directory, std::string& name);

}  // namespace platform
}  // namespace utilities

#endif
