#include "utilities/platform/files.h"

#include "utilities/platform/systemPaths.h"

#include <sys/stat.h>
#include <utime.h>

#include <cerrno>
#include <limits>

namespace utilities {
namespace platform {

namespace {

bool fitsInt32(long long value)
{
    return value >= std::numeric_limits<std::int32_t>::min()
           && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::FILE* openFile(const std::string& name, const char* mode)
{
    std::FILE* file = std::fopen(systemPath(name).c_str(), mode);
    if (file == nullptr) {
        return nullptr;
    }
    struct stat status;
    if (::fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

bool fileStatus(const std::string& name, FileStatus& status)
{
    struct stat systemStatus;
    if (::stat(systemPath(name).c_str(), &systemStatus) != 0) {
        return false;
    }
    if (!fitsInt32(systemStatus.st_size) || !fitsInt32(systemStatus.st_mtime)) {
        errno = EOVERFLOW;
        return false;
    }
    status.modificationTime = static_cast<std::int32_t>(systemStatus.st_mtime);
    status.size = static_cast<std::int32_t>(systemStatus.st_size);
    return true;
}

bool setFileTimes(const std::string& name, std::int32_t time)
{
    struct utimbuf times;
    times.actime = time;
    times.modtime = time;
    return ::utime(systemPath(name).c_str(), &times) == 0;
}

}  // namespace platform
}  // namespace utilities
