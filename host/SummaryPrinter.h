#ifndef HOST_SUMMARYPRINTER_H
#define HOST_SUMMARYPRINTER_H

#include "host/RunReport.h"

#include <cstddef>
#include <ostream>
#include <set>

namespace detwist {

// A summary for a person: per run its result, the length and crossings before and after, the
// checker's work in counts, and the net changes of the steps the run recorded, "U1: D0 B2 ->
// B5" for net D0 moving from point B2 to point B5.
class SummaryPrinter : public RunReport {
public:
    explicit SummaryPrinter(std::ostream& out);

    void modelBuilt(const ModelDescription& model,
                    const dtwst2::data::SModelStatistics& statistics) override;
    void runStarted(int number) override;
    void runFinished(int number, bool result, const dtwst2::data::SModelStatistics& statistics,
                     const std::vector<StepRecord>& steps) override;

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
    // What the callbacks heard during one run.
    struct RunCounts {
        bool unusedPointPass = false;
        std::size_t stepsAllowed = 0;
        std::size_t stepsRefused = 0;
        std::size_t stepsApplied = 0;
        std::size_t stepsUndone = 0;
        std::size_t pointsAsked = 0;
        std::size_t pointsRefused = 0;
        bool cancelled = false;
    };

    void printCounts() const;
    // The steps new in this run; those that change nothing only by their number.
    void printSteps(const std::vector<StepRecord>& steps);
    void printChanges(const StepRecord& record);

    std::ostream& out_;
    dtwst2::data::SModelStatistics lastStatistics_;
    RunCounts counts_;
    // The steps printed after earlier runs, kept alive so that none is taken for a new one.
    std::set<boost::shared_ptr<dtwst2::clientCommunication::IStep> > printedSteps_;
};

}  // namespace detwist

#endif
