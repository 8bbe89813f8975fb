#ifndef SWAPENGINE_STEPS_SGAIN_H
#define SWAPENGINE_STEPS_SGAIN_H

namespace dtwst2 {
namespace clientCommunication {

// What a step saves: connection length (negative when the step lengthens the connections)
// and crossings, which every step leaves at 0. Gains are compared by length alone.
struct SGain {
    SGain();
    SGain(const double& length, const int& crossings);

    const double& getLength() const;
    const int& getCrossings() const;

    // Adds the other gain's length; (3, 0) += (-1.5, 0) => (1.5, 0).
    SGain& operator+=(const SGain& other);

    double length;
    int crossings;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
