#ifndef HOST_HOSTEVENTS_H
#define HOST_HOSTEVENTS_H

#include <string>

namespace detwist {

// What the host's callback objects hear from the engine and answer, in the order it happens.
// component names the component whose swap checker is called; a text is a step's text.
class HostEvents {
public:
    virtual ~HostEvents() {}

    virtual void useUnusedPointsAnswered(bool answer) = 0;
    virtual void useCounterpartStepsAnswered(bool answer) = 0;
    virtual void cancelPolled(bool answer) = 0;
    virtual void pointUsableAnswered(const std::string& component, const std::string& point,
                                     bool answer) = 0;
    virtual void stepAllowedAnswered(const std::string& component, const std::string& step,
                                     bool answer) = 0;
    virtual void stepApplied(const std::string& component, const std::string& step) = 0;
    virtual void stepUndone(const std::string& component, const std::string& step) = 0;
};

}  // namespace detwist

#endif
