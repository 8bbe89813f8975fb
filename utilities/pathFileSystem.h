#ifndef UTILITIES_PATHFILESYSTEM_H
#define UTILITIES_PATHFILESYSTEM_H

#include "utilities/Path.h"

#include <cstdint>

namespace utilities {

// The file-system operations of the path value, through Boost.Filesystem on the path's system
// name. Each throws boost::filesystem::filesystem_error when the system reports a failure.

bool pathExists(const Path& path);
bool pathIsDirectory(const Path& path);

// Creates every missing level; false when the directory was there already.
bool createDirectories(const Path& path);
// Creates one level; false when the directory was there already.
bool createDirectory(const Path& path);

void renamePath(const Path& from, const Path& to);

// Removes a file, or a directory with everything below it; answers how many entries went.
std::uintmax_t removeAll(const Path& path);

// The process's current directory.
Path currentDirectory();

// The absolute form of a path, with "." and ".." folded: a relative path is taken against the
// current directory, 'D:x' against the root of D:. A ".." at a root stays at the root:
// 'D:/a/../../b' => 'D:/b'.
Path systemComplete(const Path& path);

}  // namespace utilities

#endif
