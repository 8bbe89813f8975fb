#ifndef HOST_MODELREADER_H
#define HOST_MODELREADER_H

#include "host/ModelDescription.h"

#include <string>

namespace detwist {

// Reads the text of a model file into its description, after every check that the file
// format makes; throws a ModelError naming the first fault found and its place. What the
// model may run with but hardly means gives the description's warnings.
ModelDescription readModel(const std::string& text);

// The same for the file at path; a file that cannot be read gives "cannot be read: <reason>".
ModelDescription readModelFile(const std::string& path);

}  // namespace detwist

#endif
