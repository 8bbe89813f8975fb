/*
 * Translates path texts between drive-letter form and system names through one process-wide table,
 * keyed by upper-case drive letter. Setting or clearing a drive changes that table; systemPath
 * looks a letter up in it, while portablePath searches its directories for one that holds the
 * name. The table has no lock, so callers must keep changes from overlapping other calls across
 * threads.
 */
#include "utilities/platform/systemPaths.h"

#include "utilities/platform/rootNames.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace utilities {
namespace platform {

namespace {

std::map<char, std::string>& driveRoots()
{
    static std::map<char, std::string> roots;
    return roots;
}

char driveKey(char driveLetter)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(driveLetter)));
}

// A root name that is not a drive: the network name of '//server/share/x'.
bool hasNetworkRoot(const std::string& text)
{
    return rootNameLength(text) > 0 && !startsWithDriveRoot(text);
}

std::string withoutTrailingSlashes(std::string directory)
{
    // A lone "/" is kept; otherwise '/tmp/d//' becomes '/tmp/d', so that appending '/x' gives no
    // double slash.
    while (directory.size() > 1 && directory.back() == '/') {
        directory.pop_back();
    }
    return directory;
}

bool isAtOrBelow(const std::string& name, const std::string& directory)
{
    if (name.compare(0, directory.size(), directory) != 0) {
        return false;
    }
    // The name must end or have a '/' after the prefix, so '/tmp/dx' is not below '/tmp/d'. The
    // root directory already ends in that slash.
    return name.size() == directory.size() || directory == "/" || name[directory.size()] == '/';
}

bool nameExists(const std::string& name)
{
    struct stat status;
    return !name.empty() && ::stat(systemPath(name).c_str(), &status) == 0;
}

}  // namespace

void setDriveRoot(char driveLetter, const std::string& directory)
{
    driveRoots()[driveKey(driveLetter)] = withoutTrailingSlashes(directory);
}

void clearDriveRoot(char driveLetter)
{
    driveRoots().erase(driveKey(driveLetter));
}

std::string systemPath(const std::string& text)
{
    std::string name = text;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (hasNetworkRoot(name)) {
        return std::string();
    }
    if (!startsWithDriveRoot(name)) {
        return name;
    }
    const auto root = driveRoots().find(driveKey(name[0]));
    if (root == driveRoots().end()) {
        return name;
    }
    std::string rest = name.substr(2);
    if (!rest.empty() && rest.front() != '/') {
        rest.insert(0, "/");  // 'D:x' is taken relative to the drive's root
    }
    // With the drive at "/", 'D:/x' gives '/x' instead of '//x', and a bare 'D:' gives '/'.
    return root->second == "/" && !rest.empty() ? rest : root->second + rest;
}

std::string portablePath(const std::string& systemName)
{
    const std::pair<const char, std::string>* best = nullptr;
    for (const auto& root : driveRoots()) {
        // The longest directory wins: with C: at '/' and D: at '/tmp/d', '/tmp/d/x' becomes
        // 'D:/x', not 'C:/tmp/d/x'. On equal directories the first letter in map order stays.
        if (isAtOrBelow(systemName, root.second)
            && (best == nullptr || root.second.size() > best->second.size())) {
            best = &root;
        }
    }
    if (best == nullptr) {
        return systemName;
    }
    std::string rest = systemName.substr(best->second == "/" ? 0 : best->second.size());
    if (rest.empty()) {
        rest = "/";
    }
    return std::string(1, best->first) + ":" + rest;
}

bool longPathName(const std::string& name, std::string& longName)
{
    if (!nameExists(name)) {
        return false;
    }
    longName = name;
    return true;
}

bool shortPathName(const std::string& name, std::string& shortName)
{
    return longPathName(name, shortName);
}

}  // namespace platform
}  // namespace utilities
