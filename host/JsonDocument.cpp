#include "host/JsonDocument.h"

#include "host/JsonNode.h"
#include "host/ModelError.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

namespace detwist {

namespace {

// Follows the parser through the document to know the place of each value. Each open object
// or array keeps only how it was reached from its parent, so that deep nesting costs little;
// a place is spelled out only for a fault.
class PlaceTracker {
public:
    bool onEvent(nlohmann::json::parse_event_t event, const nlohmann::json& parsed)
    {
        typedef nlohmann::json::parse_event_t Event;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            containers_.push_back(Container{event == Event::array_start, nextStep(), 0, {}, ""});
            break;
        case Event::key:
            noteKey(parsed.get<std::string>());
            break;
        case Event::object_end:
        case Event::array_end:
            containers_.pop_back();
            elementDone();
            break;
        case Event::value:
            elementDone();
            break;
        }
        return true;
    }

    // The place of the value being read: 'components[0].points[1].x'.
    std::string valuePlace() const { return spelled(steps() + nextStep()); }

private:
    struct Container {
        bool isArray;
        // How the parent holds it, ".points" or "[2]"; empty at the top.
        std::string step;
        std::size_t elementCount;
        std::set<std::string> keys;
        std::string lastKey;
    };

    std::string nextStep() const
    {
        if (containers_.empty()) {
            return "";
        }
        const Container& parent = containers_.back();
        return parent.isArray ? elementPlace("", parent.elementCount) : "." + parent.lastKey;
    }

    std::string currentPlace() const { return spelled(steps()); }

    static std::string spelled(const std::string& place)
    {
        return place.empty() ? "top level" : place.substr(place[0] == '.' ? 1 : 0);
    }

    std::string steps() const
    {
        std::string place;
        for (const Container& container : containers_) {
            place += container.step;
        }
        return place;
    }

    void noteKey(const std::string& key)
    {
        Container& object = containers_.back();
        if (!object.keys.insert(key).second) {
            throw ModelError(currentPlace() + ": duplicate field '" + key + "'");
        }
        object.lastKey = key;
    }

    void elementDone()
    {
        if (!containers_.empty() && containers_.back().isArray) {
            ++containers_.back().elementCount;
        }
    }

    std::vector<Container> containers_;
};

// The parser's words "... parse error at line 3, column 5: syntax error ..." as
// "line 3, column 5: not JSON: syntax error ...".
std::string describeParseError(const nlohmann::json::parse_error& error)
{
    const std::string message = error.what();
    const std::size_t position = message.find("at line ");
    const std::size_t reason = message.find(": ", position);
    if (position == std::string::npos || reason == std::string::npos) {
        return "not JSON: " + message;
    }
    return message.substr(position + 3, reason - position - 3) + ": not JSON: " +
           message.substr(reason + 2);
}

// The parser's words without their "[json.exception.out_of_range.406] " in front.
std::string withoutExceptionId(const std::string& message)
{
    const std::size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

// "line 2, column 1" of the byte at offset in text.
std::string positionOf(const std::string& text, std::size_t offset)
{
    const std::size_t lineStart = text.rfind('\n', offset) + 1;  // 0 when there is no earlier line
    const std::size_t line = 1 + static_cast<std::size_t>(
                                     std::count(text.begin(), text.begin() + lineStart, '\n'));
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

}  // namespace

nlohmann::json parseJsonDocument(const std::string& text)
{
    // JSON allows no raw NUL byte, and the parser would take one for the end of the text and
    // silently drop whatever follows it. So only the text before the first NUL is parsed: a
    // fault found in it comes first, one at its end (an unfinished value) is the NUL's.
    const std::size_t nul = text.find('\0');
    const std::size_t end = nul == std::string::npos ? text.size() : nul;
    PlaceTracker tracker;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(
            text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
            [&tracker](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                return tracker.onEvent(event, parsed);
            });
    } catch (const nlohmann::json::parse_error& error) {
        if (nul == std::string::npos || error.byte <= end) {
            throw ModelError(describeParseError(error));
        }
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond the range of a double, such as 1e400.
        throw ModelError(tracker.valuePlace() + ": " + withoutExceptionId(error.what()));
    }
    if (nul != std::string::npos) {
        throw ModelError(positionOf(text, nul) + ": not JSON: a NUL byte");
    }
    return document;
}

}  // namespace detwist
