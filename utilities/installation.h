#ifndef UTILITIES_INSTALLATION_H
#define UTILITIES_INSTALLATION_H

#include "utilities/Path.h"

#include <string>

namespace utilities {

// The full path of the process's executable; the empty path when the system cannot tell it
// or it needs 2048 characters or more.
Path executablePath();

// The executable's last element without its extension: 'D:\x\app.exe' => 'app'.
std::string executableName();

// The normalised directory of the executable; the empty path when the system cannot tell it
// or it needs 260 characters or more.
Path executableDirectory();

// The installation root of an executable: its directory, climbing out of "." and "bin"
// (compared with case), with '/' separators except in the first two characters, and a
// trailing '/': 'D:\Tools\bin\app.exe' => 'D:/Tools/', '\\srv\share\bin\a.exe' =>
// '\\srv/share/'.
std::string installRootOf(const Path& executable);

// installRootOf the process's executable, computed once per process.
std::string installRoot();
Path normalizedInstallRoot();
// installRoot followed by "tcl/" and "doc/".
std::string tclDirectory();
std::string docDirectory();

// Whether ZAV_HOME names a platform installation: its extension is exactly "pvz" or "pvn".
bool isPlatformHome();

// The first of name, name.exe, name.com and name.bat in the directory that is a file (not a
// directory); the empty path when there is none.
Path findExecutableInDir(const Path& directory, const std::string& name);

// findExecutableInDir over the ';'-separated entries of PATH in order (an empty entry is the
// current directory); the empty path when none holds the executable.
Path findInPath(const std::string& name);

// Where the system would start the executable from: for a complete name the directory that
// holds it, or the empty path (PATH is not searched); for another name the current directory
// when it holds it, else the root path ('D:/') of the PATH entry that does, or the empty path.
Path findExecutable(const std::string& name);

// Empties the installation-root cache. For tests only.
void resetInstallRootCache();

}  // namespace utilities

#endif
