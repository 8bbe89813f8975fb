#ifndef HOST_MODELERROR_H
#define HOST_MODELERROR_H

#include <stdexcept>
#include <string>

namespace detwist {

// A model file that is refused: the message names the place in the file and the fault,
// "connections[3]: component 'U1' has no point 'A9'"; the caller adds the file's name.
class ModelError : public std::runtime_error {
public:
    explicit ModelError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace detwist

#endif
