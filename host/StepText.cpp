#include "host/StepText.h"

#include <vector>

namespace detwist {

std::string stepText(dtwst2::clientCommunication::IStep& step)
{
    std::string text = step.toString();
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool isStepOfKind(const std::string& text, const std::string& kind)
{
    return text.compare(0, kind.size(), kind) == 0;
}

namespace {

// What text holds between before and after, which it begins and ends with; none when it does
// not.
std::optional<std::string> between(const std::string& text, const std::string& before,
                                   const std::string& after)
{
    if (text.size() < before.size() + after.size() || text.compare(0, before.size(), before) != 0 ||
        text.compare(text.size() - after.size(), after.size(), after) != 0) {
        return std::nullopt;
    }
    return text.substr(before.size(), text.size() - before.size() - after.size());
}

}  // namespace

std::optional<std::pair<std::string, std::string> > simpleStepNets(
    dtwst2::clientCommunication::IStep& step, const std::string& text)
{
    std::vector<dtwst2::clientCommunication::NetChange> changes;
    step.getChanges(changes, false);
    if (changes.empty()) {
        return std::nullopt;
    }
    // The first change moves the first point's net: to the second point before the exchange,
    // and it names the first point as its new holder after it.
    const std::string& net = changes.front().first;
    const std::pair<std::string, std::string>& holders = changes.front().second;
    for (const bool processed : {false, true}) {
        const std::string& first = processed ? holders.first : holders.second;
        const std::string& second = processed ? holders.second : holders.first;
        const std::string status = processed ? "Processed " : "UN_PROCESSED ";
        const std::optional<std::string> secondNet = between(
            text, "CSimpleSwapStep: " + status + "S1: " + net + " " + first + " S2: ", " " + second);
        if (secondNet) {
            return std::make_pair(net, *secondNet);
        }
    }
    return std::nullopt;
}

std::uint32_t fnv1a32(const std::string& text)
{
    const std::uint32_t offsetBasis = 2166136261u;
    const std::uint32_t prime = 16777619u;
    std::uint32_t hash = offsetBasis;
    for (const char character : text) {
        hash ^= static_cast<unsigned char>(character);
        hash *= prime;
    }
    return hash;
}

}  // namespace detwist
