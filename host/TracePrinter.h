#ifndef HOST_TRACEPRINTER_H
#define HOST_TRACEPRINTER_H

#include "host/RunReport.h"

#include <ostream>

namespace detwist {

// The exact record of a host run, one line per event as it happens, for programs that compare
// runs line by line: "COMP: isStepAllowed TEXT -> yes", "change NET NEW OLD", ...
class TracePrinter : public RunReport {
public:
    explicit TracePrinter(std::ostream& out);

    void modelBuilt(const ModelDescription& model, const BuiltModel& built,
                    const dtwst2::data::SModelStatistics& statistics,
                    const ModelState& state) override;
    void runStarted(int number) override;
    void runFinished(int number, RunOutcome outcome,
                     const dtwst2::data::SModelStatistics& statistics,
                     const ModelState& state, const std::vector<StepRecord>& steps) override;

    void useUnusedPointsAnswered(bool answer) override;
    void useCounterpartStepsAnswered(bool answer) override;
    void cancelPolled(bool answer) override;
    void pointUsableAnswered(const std::string& component, const std::string& point,
                             bool answer) override;
    void stepAllowedAnswered(const std::string& component, const std::string& step,
                             bool answer) override;
    void stepApplied(const std::string& component, const std::string& step) override;
    void stepUndone(const std::string& component, const std::string& step) override;

private:
    void printStatistics(const dtwst2::data::SModelStatistics& statistics);

    std::ostream& out_;
};

}  // namespace detwist

#endif
