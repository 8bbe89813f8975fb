#ifndef HOST_STEPTEXT_H
#define HOST_STEPTEXT_H

#include "swapengine/interfaces/IStep.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace detwist {

// The step's toString without its one trailing line feed: "CSimpleSwapStep: ... A2\n" =>
// "CSimpleSwapStep: ... A2"; a text without one stays as it is.
std::string stepText(dtwst2::clientCommunication::IStep& step);

// Whether the step's text is that of a step of the kind: ("CSimpleSwapStep: ...",
// "CSimpleSwapStep") => true.
bool isStepOfKind(const std::string& text, const std::string& kind);

// The nets of a simple exchange's two points, first point first, as the step shows them now.
// Its net changes name both points and the first point's net, but leave out the second
// point's net when the first point has no name; the text shows it between the parts known:
// "CSimpleSwapStep: UN_PROCESSED S1:   S2: DN Q" with its first change ("", ("Q", "")) =>
// ("", "DN").
// None for a text of another shape.
std::optional<std::pair<std::string, std::string> > simpleStepNets(
    dtwst2::clientCommunication::IStep& step, const std::string& text);

// FNV-1a over the bytes of text, 32 bits: "" => 2166136261, "a" => 0xe40c292c.
std::uint32_t fnv1a32(const std::string& text);

}  // namespace detwist

#endif
