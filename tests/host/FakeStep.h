/*
 * Stands in for an engine step in tests: it hands out the text and net changes given at
 * construction and keeps a list of calls, so a test can check both a checker's verdict and the
 * order of its questions.
 */
#ifndef TESTS_HOST_FAKESTEP_H
#define TESTS_HOST_FAKESTEP_H

#include "swapengine/interfaces/IStep.h"

#include <string>
#include <vector>

namespace detwist {
namespace testing {

// A step of fixed text and net changes that logs which of its operations were called.
class FakeStep : public dtwst2::clientCommunication::IStep {
public:
    explicit FakeStep(std::string text,
                      std::vector<dtwst2::clientCommunication::NetChange> changes = {})
        : text_(std::move(text)), changes_(std::move(changes))
    {
    }

    int getTag() const override { return tag_; }
    void setTag(const int& tag) override { tag_ = tag; }
    dtwst2::data::IComponent* getComponent() const override { return nullptr; }
    void getChanges(std::vector<dtwst2::clientCommunication::NetChange>& changes,
                    bool firstOnly) override
    {
        // The flag goes into the log but does not shorten the answer: the stored changes are
        // appended in full, and what the caller's vector held stays.
        calls.push_back(firstOnly ? "getChanges(first only)" : "getChanges");
        changes.insert(changes.end(), changes_.begin(), changes_.end());
    }
    bool isValid() const override { return true; }
    std::string toString() override
    {
        calls.push_back("toString");
        return text_;
    }

    std::vector<std::string> calls;

private:
    int tag_ = 0;
    std::string text_;
    std::vector<dtwst2::clientCommunication::NetChange> changes_;
};

}  // namespace testing
}  // namespace detwist

#endif
