#ifndef SWAPENGINE_ENGINES_SUNUSEDPASSRULES_H
#define SWAPENGINE_ENGINES_SUNUSEDPASSRULES_H

namespace dtwst2 {

// Where the two engine flavours' unused-point passes differ.
struct SUnusedPassRules {
    // isDiffOnly groups: unused points that the checker calls unusable never join the pool.
    bool dropsUnusablePoints;
    // The candidates for a point are the pool's two nearest points to its far end; otherwise
    // the whole pool, sorted in place nearest first.
    bool offersTwoNearest;
    // The swaper is handed the pool before each visit.
    bool sharesPoolWithSwaper;
    // An accepted exchange is announced before it is applied and kept in the group's own
    // step list; otherwise it is applied, then announced.
    bool announcesBeforeApplying;
    // An accepted partner that is a pair member takes both members out of the pool.
    bool removesWholePairs;
    // The host is asked to cancel before each candidate too, not only before each point.
    bool pollsBeforeEachCandidate;
};

}  // namespace dtwst2

#endif
