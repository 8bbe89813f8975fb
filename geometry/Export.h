#ifndef GEOMETRY_EXPORT_H
#define GEOMETRY_EXPORT_H

// Marks what the shared library hands to its host: the two factory functions, the interfaces,
// the model classes a host reaches through them and the geometry of their locations. Everything
// else stays hidden. It lives with the geometry, the lowest layer that a host compiles against.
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
