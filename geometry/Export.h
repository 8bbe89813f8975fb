#ifndef SWAPENGINE_INTERFACES_EXPORT_H
#define SWAPENGINE_INTERFACES_EXPORT_H

// Marks what the shared library hands to its host: the two factory functions and the
// interfaces (their special members and virtual tables). Everything else stays hidden.
#if defined(_WIN32)
#  if defined(DTWST2_BUILDING_LIBRARY)
#    define DTWST2_API __declspec(dllexport)
#  else
#    define DTWST2_API __declspec(dllimport)
#  endif
#else
#  define DTWST2_API __attribute__((visibility("default")))
#endif

#endif
