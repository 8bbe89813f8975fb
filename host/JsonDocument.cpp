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

// A number whose text the parser's value does not give back: each the parser read as a
// float, and -0 (the parser reads every integer without a sign as unsigned, so a signed 0
// was written with one).
struct WrittenNumber {
    // Its place among the document's numbers, counted from 0 in file order.
    std::size_t ordinal;
    std::string text;
};

// A syntax error, at a byte of the text.
struct SyntaxError {
    std::size_t byte = 0;
    std::string message;
};

// Builds the document from the parser's events, each object's members in file order, and
// refuses an object that names a member twice. Only the open objects and arrays are kept
// beside the document, each with what it holds so far, so that deep nesting costs little; a
// place is spelled out only for a fault.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override
    {
        if (value == 0) {
            writtenNumbers_.push_back(WrittenNumber{numberCount_, "-0"});
        }
        ++numberCount_;
        return add(value);
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        ++numberCount_;
        return add(value);
    }
    bool number_float(number_float_t value, const string_t& text) override
    {
        writtenNumbers_.push_back(WrittenNumber{numberCount_++, text});
        return add(value);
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
    std::vector<WrittenNumber>& writtenNumbers() { return writtenNumbers_; }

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

    bool open(bool isArray)
    {
        containers_.push_back(Container{isArray, {}, {}, {}});
        return true;
    }

    bool close()
    {
        Container& container = containers_.back();
        Json value = container.isArray
            ? Json(std::move(container.elements))
            : Json(Json::object_t(std::make_move_iterator(container.members.begin()),
                                  std::make_move_iterator(container.members.end())));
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
    std::vector<Container> containers_;
    std::size_t numberCount_ = 0;
    std::vector<WrittenNumber> writtenNumbers_;
    SyntaxError syntaxError_;
};

// Each number of the document in file order, the way the parser met them, until visit
// answers false.
template <typename Visit>
void visitNumbers(const Json& root, Visit visit)
{
    if (root.is_number()) {
        visit(root);
        return;
    }
    typedef std::pair<Json::const_iterator, Json::const_iterator> Range;
    std::vector<Range> open;
    if (root.is_structured()) {
        open.emplace_back(root.cbegin(), root.cend());
    }
    while (!open.empty()) {
        Range& range = open.back();
        if (range.first == range.second) {
            open.pop_back();
            continue;
        }
        const Json& value = range.first.value();
        ++range.first;
        if (value.is_structured()) {
            open.emplace_back(value.cbegin(), value.cend());
        } else if (value.is_number() && !visit(value)) {
            return;
        }
    }
}

}  // namespace

JsonDocument::JsonDocument(const std::string& text)
{
    // JSON allows no raw NUL byte, and the parser would take one for the end of the text and
    // silently drop whatever follows it. So only the text before the first NUL is parsed: a
    // fault found in it comes first, one at its end (an unfinished value) is the NUL's.
    const std::size_t nul = text.find('\0');
    const std::size_t end = nul == std::string::npos ? text.size() : nul;
    DocumentBuilder builder(root_);
    if (!Json::sax_parse(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), &builder)) {
        const SyntaxError& error = builder.syntaxError();
        if (nul == std::string::npos || error.byte <= end) {
            throw ModelError(error.message);
        }
    }
    if (nul != std::string::npos) {
        throw ModelError(positionOf(text, nul) + ": not JSON: a NUL byte");
    }

    // The numbers are known by their address, which is settled only now that the document
    // is whole.
    std::vector<WrittenNumber>& written = builder.writtenNumbers();
    if (written.empty()) {
        return;
    }
    std::size_t ordinal = 0;
    std::size_t next = 0;
    visitNumbers(root_, [&](const Json& number) {
        if (next < written.size() && written[next].ordinal == ordinal) {
            numberTexts_.emplace(&number, std::move(written[next++].text));
        }
        ++ordinal;
        return next < written.size();
    });
}

std::string JsonDocument::writtenNumber(const Json& number) const
{
    const auto found = numberTexts_.find(&number);
    return found == numberTexts_.end() ? number.dump() : found->second;
}

}  // namespace detwist
