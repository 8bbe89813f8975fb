#ifndef HOST_RUNREPORT_H
#define HOST_RUNREPORT_H

#include "host/HostEvents.h"
#include "host/ModelDescription.h"
#include "host/ModelBuilder.h"
#include "host/ModelState.h"
#include "swapengine/interfaces/IDetwistEngine.h"
#include "swapengine/interfaces/SModelStatistics.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace detwist {

// One entry of the engine's step list as the host read it after a run.
struct StepRecord {
    boost::shared_ptr<dtwst2::clientCommunication::IStep> step;
    // False for a step that changes nothing, such as a point exchanged with itself.
    bool valid = false;
    std::string text;
    std::vector<dtwst2::clientCommunication::NetChange> changes;
};

// How a run ended. The engine answers false for all but the first, and tells no reason.
enum class RunOutcome {
    // The crossings did not grow.
    finished,
    // The crossings grew, and the engine emptied its step list.
    crossingsGrew,
    // The host's detail-information feeder asked the engine to stop.
    cancelled,
    // Neither: the engine stopped on an error inside the run, such as memory running out.
    failed,
};

// Reads each step's validity, text and net changes (getChanges(changes, false)), in order.
std::vector<StepRecord> readSteps(const dtwst2::StepList& steps);

// A total length, a sum of whole lengths, as an integer: 412.0 => "412".
std::string lengthText(double length);

// What the host prints: the events of the callbacks and the course of the runs. The
// statistics and states are those of the model as built, and as each run leaves it.
class RunReport : public HostEvents {
public:
    virtual void modelBuilt(const ModelDescription& model, const BuiltModel& built,
                            const dtwst2::data::SModelStatistics& statistics,
                            const ModelState& state) = 0;
    // number counts runs from 1.
    virtual void runStarted(int number) = 0;
    virtual void runFinished(int number, RunOutcome outcome,
                             const dtwst2::data::SModelStatistics& statistics,
                             const ModelState& state, const std::vector<StepRecord>& steps) = 0;
};

}  // namespace detwist

#endif
