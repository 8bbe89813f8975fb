#ifndef HOST_SUMMARYPRINTER_H
#define HOST_SUMMARYPRINTER_H

#include "host/RunReport.h"

#include <cstddef>
#include <ostream>
#include <set>

namespace detwist {

// A summary for a person: per run its result with its reason, the length and crossings before
// and after, the checker's work in counts, the nets that end the run on other points,
// "U1: D0 B2 -> B5" for net D0 moved from point B2 to point B5, the points without a net whose
// connections moved, all read from the model before and after the run, and the number of
// steps the run recorded. A step's changes read after the run would name the nets its points
// hold at the end, not those it moved, so no step is shown by its changes.
class SummaryPrinter : public RunReport {
public:
    explicit SummaryPrinter(std::ostream& out);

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
    // What the callbacks heard during one run.
    struct RunCounts {
        bool unusedPointPass = false;
        std::size_t stepsAllowed = 0;
        std::size_t stepsRefused = 0;
        std::size_t stepsApplied = 0;
        std::size_t stepsUndone = 0;
        // isPointUsable questions and their no answers: the pass asks again in each round.
        std::size_t usableQuestions = 0;
        std::size_t unusableAnswers = 0;
    };

    void printCounts() const;
    void printMoves(const ModelState& state) const;
    void printRewiredPoints(const ModelState& state) const;
    // The number of steps new in this run, of those that change nothing and of those kept
    // from earlier runs.
    void printSteps(const std::vector<StepRecord>& steps);

    std::ostream& out_;
    dtwst2::data::SModelStatistics lastStatistics_;
    ModelState lastState_;
    RunCounts counts_;
    // The steps counted after earlier runs, kept alive so that none is taken for a new one.
    std::set<boost::shared_ptr<dtwst2::clientCommunication::IStep> > printedSteps_;
};

}  // namespace detwist

#endif
