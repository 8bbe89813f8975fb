#include "host/JsonDocument.h"

#include "host/JsonNode.h"
#include "host/ModelError.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace detwist {

namespace {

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

// A syntax error, at a byte of the text.
struct SyntaxError {
    std::size_t byte = 0;
    std::string message;
};

// Builds the document from the parser's events, each object's members in file order, and
// refuses an object that names a member twice. Only the open objects and arrays are kept
// beside the document, each with what it holds so far, so that deep nesting costs little; a
// place is spelled out only for a fault. It files the text of each number whose value does not
// give it back (each the parser read as a float, and -0: the parser reads every integer without
// a sign as unsigned, so a signed 0 was written with one) by the number's address, once the
// number is in the array or object that keeps it: only their building moves their values.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    DocumentBuilder(Json& root, std::map<const Json*, std::string>& numberTexts)
        : root_(root), numberTexts_(numberTexts)
    {
    }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override
    {
        return value == 0 ? addWrittenNumber(value, "-0") : add(value);
    }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t& text) override
    {
        return addWrittenNumber(value, text);
    }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& value) override { return add(Json(std::move(value))); }

    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override
    {
        Container& object = containers_.back();
        if (isNamed(object, name)) {
            throw ModelError(place(false) + ": duplicate field '" + name + "'");
        }
        object.members.emplace_back(std::move(name), nullptr);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override
    {
        const auto* syntaxError = dynamic_cast<const nlohmann::json::parse_error*>(&error);
        if (!syntaxError) {
            // A number beyond the range of a double, such as 1e400.
            throw ModelError(place(true) + ": " + withoutExceptionId(error.what()));
        }
        syntaxError_ = SyntaxError{syntaxError->byte, describeParseError(*syntaxError)};
        return false;
    }

    const SyntaxError& syntaxError() const { return syntaxError_; }

private:
    // An open array or object. An object's members wait in a vector of their own and go to
    // its ordered map as it closes: the map's vector copies its members (the whole of each
    // value) whenever it grows, since their names are const.
    struct Container {
        bool isArray;
        Json::array_t elements;
        std::vector<std::pair<std::string, Json> > members;
        // The names of an object's members, once it has many.
        std::set<std::string> names;
        // The written numbers among its values, by their index, with their texts.
        std::vector<std::pair<std::size_t, std::string> > numberTexts;
    };

    // An object of the model file has a few members, among which a name is found at once; only
    // a large one (the partners of many points) keeps its names in a set.
    static constexpr std::size_t fewMembers = 16;

    // Whether the object has a member of that name; takes the name among its names.
    static bool isNamed(Container& object, const std::string& name)
    {
        const auto& members = object.members;
        if (members.size() < fewMembers) {
            return std::any_of(members.begin(), members.end(),
                               [&name](const std::pair<std::string, Json>& member) {
                                   return member.first == name;
                               });
        }
        if (object.names.empty()) {
            for (const auto& member : members) {
                object.names.insert(member.first);
            }
        }
        return !object.names.insert(name).second;
    }

    // The value read, put in its place: the top, the end of an array, or the member of an
    // object whose name came last.
    bool add(Json value)
    {
        if (containers_.empty()) {
            root_ = std::move(value);
        } else if (containers_.back().isArray) {
            containers_.back().elements.push_back(std::move(value));
        } else {
            containers_.back().members.back().second = std::move(value);
        }
        return true;
    }

    // A number whose text its value does not give back.
    bool addWrittenNumber(Json value, const std::string& text)
    {
        if (containers_.empty()) {
            numberTexts_.emplace(&root_, text);
        } else {
            Container& container = containers_.back();
            const std::size_t index =
                container.isArray ? container.elements.size() : container.members.size() - 1;
            container.numberTexts.emplace_back(index, text);
        }
        return add(std::move(value));
    }

    bool open(bool isArray)
    {
        containers_.push_back(Container{isArray, {}, {}, {}, {}});
        return true;
    }

    // The container's values keep their addresses from now on: moving the value that holds
    // them moves only its pointer to them.
    bool close()
    {
        Container& container = containers_.back();
        Json value = container.isArray
            ? Json(std::move(container.elements))
            : Json(Json::object_t(std::make_move_iterator(container.members.begin()),
                                  std::make_move_iterator(container.members.end())));
        for (auto& [index, text] : container.numberTexts) {
            const Json& number = container.isArray
                ? value.get_ref<const Json::array_t&>()[index]
                : (value.get_ref<const Json::object_t&>().begin() +
                   static_cast<std::ptrdiff_t>(index))->second;
            numberTexts_.emplace(&number, std::move(text));
        }
        containers_.pop_back();
        return add(std::move(value));
    }

    // The place of the innermost open object or array, or of the value being read in it:
    // 'components[0].points[1].x'.
    std::string place(bool ofValueBeingRead) const
    {
        std::string place;
        const std::size_t steps = containers_.size() - (ofValueBeingRead ? 0 : 1);
        for (std::size_t index = 0; index < steps; ++index) {
            const Container& container = containers_[index];
            place += container.isArray ? elementPlace("", container.elements.size())
                                       : "." + container.members.back().first;
        }
        return place.empty() ? "top level" : place.substr(place[0] == '.' ? 1 : 0);
    }

    Json& root_;
    std::map<const Json*, std::string>& numberTexts_;
    std::vector<Container> containers_;
    SyntaxError syntaxError_;
};

}  // namespace

JsonDocument::JsonDocument(const std::string& text)
{
    // JSON allows no raw NUL byte, and the parser would take one for the end of the text and
    // silently drop whatever follows it. So only the text before the first NUL is parsed: a
    // fault found in it comes first, one at its end (an unfinished value) is the NUL's.
    const std::size_t nul = text.find('\0');
    const std::size_t end = nul == std::string::npos ? text.size() : nul;
    DocumentBuilder builder(root_, numberTexts_);
    if (!Json::sax_parse(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), &builder)) {
        const SyntaxError& error = builder.syntaxError();
        if (nul == std::string::npos || error.byte <= end) {
            throw ModelError(error.message);
        }
    }
    if (nul != std::string::npos) {
        throw ModelError(positionOf(text, nul) + ": not JSON: a NUL byte");
    }
}

std::string JsonDocument::writtenNumber(const Json& number) const
{
    const auto found = numberTexts_.find(&number);
    return found == numberTexts_.end() ? number.dump() : found->second;
}

}  // namespace detwist
