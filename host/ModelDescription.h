#ifndef HOST_MODELDESCRIPTION_H
#define HOST_MODELDESCRIPTION_H

#include "swapengine/interfaces/SGroupSpec.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace detwist {

// A model file after every check: what the builder makes, in file order, with each net and
// each reference already resolved, so that building cannot fail on the file's content.

enum class Flavour { fpga, kxb };

// The answers of one component's swap checker.
struct CheckerRules {
    std::set<std::string> locked;
    // Refuse a simple exchange that carries a net of pairMemberNets: the nets the members of
    // the component's pairs hold in the file, so that no exchange moves one member alone.
    bool keepPairs = false;
    std::set<std::string> pairMemberNets;
    std::optional<std::uint64_t> refuseHash;
    std::set<std::string> unusable;
    // Partner candidates by point name; a repeated rank keeps its first name.
    std::map<std::string, std::map<double, std::string> > partners;
};

struct PointDescription {
    // False: made without a name (and without a net).
    bool named = false;
    std::string name;
    // The key the component files it under: its name, or a generated "!Z<n>".
    std::string key;
    int x = 0;
    int y = 0;
    // Index into the component's net table; -1 for no net.
    int netIndex = -1;
};

struct PairDescription {
    // Indices into the component's points.
    std::size_t first = 0;
    std::size_t second = 0;
    int netIndex = -1;
};

struct ComponentDescription {
    std::string name;
    // As written in the file, empty names included: each goes to the library in turn.
    std::vector<std::string> nets;
    std::vector<PointDescription> points;
    std::vector<PairDescription> pairs;
    CheckerRules checker;
};

// One end of a connection: indices of a component and of one of its points.
struct ConnectionEnd {
    std::size_t component = 0;
    std::size_t point = 0;
};

struct ConnectionDescription {
    ConnectionEnd first;
    ConnectionEnd second;
};

// The configurator's and the detail-information feeder's answers during one run.
struct RunOptions {
    bool useUnusedPoints = false;
    bool useCounterpartSteps = false;
    // Polls answered no before the cancel; never cancelled when absent.
    std::optional<std::uint64_t> cancelAfterPolls;
};

struct RunDescription {
    std::map<std::string, std::vector<dtwst2::SGroupSpec> > requests;
    RunOptions options;
};

struct ModelDescription {
    std::string name;
    Flavour flavour = Flavour::fpga;
    std::vector<ComponentDescription> components;
    std::vector<ConnectionDescription> connections;
    std::vector<RunDescription> runs;
    // "runs[0].requests.U9: warning: no component 'U9' (skipped)": what the model may run with
    // but hardly means, which the caller tells with the file's name. These are each net name
    // given twice in a component, each connection given twice, each name of the requests that
    // the engine skips, each point named in two groups of a run, each requested point that is
    // the second end of its first connection and each point outside a group that shares a far
    // pin with it: those of the components first, then of the connections, then of the runs,
    // each in file order.
    std::vector<std::string> warnings;
};

}  // namespace detwist

#endif
