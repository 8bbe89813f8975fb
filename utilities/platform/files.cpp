/*
 * Provides file operations on portable names, each translated by systemPath just before the system
 * call, and expresses POSIX permission bits as read-only, directory and normal attributes. Failure
 * is reported by the return value, and several functions also set errno themselves where the
 * system call would not have refused. The calls work on names independently, so a file may change
 * between a query and the operation that follows it.
 */
#include "utilities/platform/files.h"

#include "utilities/platform/systemPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <random>

namespace utilities {
namespace platform {

namespace {

// Takes a long long so that the value is tested before it is narrowed.
bool fitsInt32(long long value)
{
    return value >= std::numeric_limits<std::int32_t>::min()
           && value <= std::numeric_limits<std::int32_t>::max();
}

const int tempFileAttempts = 100;

// Follows symbolic links, so attributes and access are those of the target.
bool statusOf(const std::string& name, struct stat& status)
{
    return !name.empty() && ::stat(systemPath(name).c_str(), &status) == 0;
}

// The read and write bits of the class of users the caller belongs to.
mode_t readWriteBitsFor(const struct stat& status)
{
    // The first matching class decides, even if a later one would allow more: an owner of a file
    // with mode 0066 needs the owner bits and is refused.
    if (status.st_uid == ::geteuid()) {
        return S_IRUSR | S_IWUSR;
    }
    if (status.st_gid == ::getegid()) {
        return S_IRGRP | S_IWGRP;
    }
    return S_IROTH | S_IWOTH;
}

std::string randomFileName()
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device source;
    std::string name;
    for (int i = 0; i < 12; ++i) {
        // sizeof counts the terminating NUL, so 1 is taken off to index only the 36 characters.
        name += digits[source() % (sizeof digits - 1)];
    }
    return name + ".tmp";
}

}  // namespace

std::FILE* openFile(const std::string& name, const char* mode)
{
    std::FILE* file = std::fopen(systemPath(name).c_str(), mode);
    if (file == nullptr) {
        return nullptr;
    }
    struct stat status;
    // fopen can succeed on a directory opened for reading, so the open stream is checked. errno is
    // set after fclose, which may change it.
    if (::fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

bool isSameFile(std::FILE* first, std::FILE* second)
{
    struct stat firstStatus;
    struct stat secondStatus;
    if (::fstat(fileno(first), &firstStatus) != 0 || ::fstat(fileno(second), &secondStatus) != 0) {
        return false;
    }
    // An inode number is unique only within its device, so both must match. Two names linked to
    // one file count as the same.
    return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

bool fileStatus(const std::string& name, FileStatus& status)
{
    struct stat systemStatus;
    if (::stat(systemPath(name).c_str(), &systemStatus) != 0) {
        return false;
    }
    // Both values are checked before either is stored, which leaves status untouched on failure.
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

std::uint32_t fileAttributes(const std::string& name)
{
    struct stat status;
    if (!statusOf(name, status)) {
        return invalidFileAttributes;
    }
    std::uint32_t attributes = 0;
    // Only the owner's write bit counts, whoever is asking: a directory with mode 0555 is
    // read-only and directory, a file with mode 0644 is normal.
    if ((status.st_mode & S_IWUSR) == 0) {
        attributes |= readOnlyAttribute;
    }
    if (S_ISDIR(status.st_mode)) {
        attributes |= directoryAttribute;
    }
    return attributes == 0 ? normalAttribute : attributes;
}

bool setFileAttributes(const std::string& name, std::uint32_t attributes)
{
    struct stat status;
    if (!statusOf(name, status)) {
        return false;
    }
    // Keeps the permission, set-ID and sticky bits and drops the file type.
    const mode_t permissions = status.st_mode & 07777;
    // Setting read-only clears all three write bits, but removing it restores just the owner's:
    // 0664 becomes 0444, and then 0644. Other attribute bits are ignored.
    const mode_t changed = (attributes & readOnlyAttribute) != 0
                               ? permissions & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)
                               : permissions | S_IWUSR;
    return ::chmod(systemPath(name).c_str(), changed) == 0;
}

bool hasReadWriteAccess(const std::string& name)
{
    struct stat status;
    if (!statusOf(name, status)) {
        return false;
    }
    const mode_t needed = readWriteBitsFor(status);
    return (status.st_mode & needed) == needed;
}

bool deleteFile(const std::string& name)
{
    struct stat status;
    const std::string systemName = systemPath(name);
    // lstat looks at a link itself, so a link whose target is gone, or is a directory, can still
    // be deleted.
    if (name.empty() || ::lstat(systemName.c_str(), &status) != 0) {
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return false;
    }
    // unlink depends on the directory's permissions, not the file's, so a read-only file has to be
    // refused here. A link's own mode says nothing useful and is skipped.
    if (!S_ISLNK(status.st_mode) && (status.st_mode & S_IWUSR) == 0) {
        errno = EACCES;
        return false;
    }
    return ::unlink(systemName.c_str()) == 0;
}

bool makeDirectory(const std::string& name)
{
    // The process's umask reduces 0777. Missing parents are not created, and an existing name is a
    // failure.
    return !name.empty() && ::mkdir(systemPath(name).c_str(), 0777) == 0;
}

bool createTempFile(const std::string& directory, std::string& name)
{
    if (directory.empty()) {
        return false;
    }
    const std::string prefix = directory.back() == '/' || directory.back() == '\\'
                                   ? directory
                                   : directory + "/";
    for (int attempt = 0; attempt < tempFileAttempts; ++attempt) {
        const std::string candidate = prefix + randomFileName();
        // O_EXCL makes the existence check and the creation one step, so a file that is already
        // there is not opened. The new file stays on disk, empty and with mode 0600, for the
        // caller to use and remove.
        const int descriptor = ::open(systemPath(candidate).c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            ::close(descriptor);
            // The caller gets the name before systemPath, fit to pass to the other functions here.
            name = candidate;
            return true;
        }
        // Only a name already taken is worth another random try; other errors would most likely
        // repeat.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

}  // namespace platform
}  // namespace utilities
