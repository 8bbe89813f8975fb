#ifndef UTILITIES_PLATFORM_SYSTEMPATHS_H
#define UTILITIES_PLATFORM_SYSTEMPATHS_H

#include <string>

namespace utilities {
namespace platform {

// Lets a drive root stand for a directory of this system, given by its system name ('/tmp/d'),
// so that 'D:/x' names /tmp/d/x. Without a mapping a drive-letter path has no meaning here and
// is used as it stands.
void setDriveRoot(char driveLetter, const std::string& directory);
void clearDriveRoot(char driveLetter);

// The name under which this system knows a path text: every '\' becomes '/' and a mapped
// drive root is replaced by its directory; all else is used as it is ('/tmp/x', 'a/b'). A path
// under a network root name ('//srv/x') names no file here, though POSIX would read it as
// '/srv/x': its system name is the empty text, which every system call answers as missing.
std::string systemPath(const std::string& text);

// The way back for a name the system reports: a name at or below a mapped drive's directory
// is given that drive ('/tmp/d/x' => 'D:/x' while D: stands for '/tmp/d'); others stay.
std::string portablePath(const std::string& systemName);

// The long form of an existing name. This system has no short names, so the long form is the
// name as it is; false when the name does not exist.
bool longPathName(const std::string& name, std::string& longName);

// The short form of an existing name, which here again is the name itself; false when the name
// does not exist.
bool shortPathName(const std::string& name, std::string& shortName);

}  // namespace platform
}  // namespace utilities

#endif
