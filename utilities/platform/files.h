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

}  // namespace platform
}  // namespace utilities

#endif
