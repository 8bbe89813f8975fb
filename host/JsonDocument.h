#ifndef HOST_JSONDOCUMENT_H
#define HOST_JSONDOCUMENT_H

#include <nlohmann/json.hpp>

#include <string>

namespace detwist {

// Parses the text of a model file. Throws a ModelError naming the first fault of text that is
// not JSON ("line 3, column 5: not JSON: ...", a raw NUL byte among them) or of an object that
// names one member twice, which JSON readers would otherwise settle silently ("components[0]:
// duplicate field 'name'").
nlohmann::json parseJsonDocument(const std::string& text);

}  // namespace detwist

#endif
