#ifndef HOST_JSONDOCUMENT_H
#define HOST_JSONDOCUMENT_H

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace detwist {

// A value of a model file; the members of an object stay in file order.
typedef nlohmann::ordered_json Json;

// The parsed text of a model file, which also keeps how the file writes its numbers. It stays
// where it was made, since it knows its numbers by their address.
class JsonDocument {
public:
    // Throws a ModelError naming the first fault of text that is not JSON ("line 3, column 5:
    // not JSON: ...", a raw NUL byte among them) or of an object that names one member twice,
    // which JSON readers would otherwise settle silently ("components[0]: duplicate field
    // 'name'").
    explicit JsonDocument(const std::string& text);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    const Json& root() const { return root_; }

    // A number of the document as the file writes it: 1e20 as "1e20", 1.50 as "1.50", -0 as
    // "-0". The parser keeps every other integer exactly, and it is written as it prints.
    std::string writtenNumber(const Json& number) const;

private:
    Json root_;
    // The text of each number that the parser read as a float, and of -0, by the number.
    std::map<const Json*, std::string> numberTexts_;
};

}  // namespace detwist

#endif
