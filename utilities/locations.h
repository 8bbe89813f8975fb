#ifndef UTILITIES_LOCATIONS_H
#define UTILITIES_LOCATIONS_H

#include "utilities/pathNormalization.h"

#include <string>

namespace utilities {

// The places of the current user. userName, homeDirectory and userProfileDirectory compute
// their value on first use and keep it for the life of the process once it is not empty; an
// empty value is computed again at the next call.

// The user's name as the system tells it; empty when it cannot.
std::string userName();

// nativePath of HOME (trimmed); empty while HOME is not set.
std::string homeDirectory();

// nativePath of USERPROFILE (trimmed) when that is not empty; otherwise the Windows directory
// (or "c:\windows" where there is none) joined with "Profiles" and the user's name. The
// directory is created, one level only, when it does not exist; a failure to create it throws
// boost::filesystem::filesystem_error, and the next call answers the path without trying again.
std::string userProfileDirectory();

// The ';'-separated entries of WDIR as normalised paths, in order; empty when WDIR is not set.
PathList workingDirectories();

// Empties the three caches, so that the next calls compute again. For tests only.
void resetLocationCaches();

}  // namespace utilities

#endif
