#ifndef UTILITIES_TEMPFILES_H
#define UTILITIES_TEMPFILES_H

#include <boost/scoped_ptr.hpp>

#include <string>

namespace utilities {

// Removes a file when it goes out of scope, read-only or not; a file that cannot be removed
// stays. A default-made guard removes nothing.
class TempFileGuard {
public:
    TempFileGuard();
    explicit TempFileGuard(const std::string& path);
    ~TempFileGuard();

private:
    boost::scoped_ptr<std::string> m_path;
};

// The first of %TMP%, %TEMP%, c:\tmp, c:\temp, %HOMEPATH% and c:\ that can be read and
// written, with '/' separators; empty when none can. Looked up afresh at every call.
std::string tempDirectory();

// Creates a new empty file, readable and writable by its owner alone, under an unpredictable
// name in tempDirectory, and answers its name with '/' separators; empty when no file could
// be made.
std::string tempFileName();

}  // namespace utilities

#endif
