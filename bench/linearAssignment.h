#ifndef BENCH_LINEARASSIGNMENT_H
#define BENCH_LINEARASSIGNMENT_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dtwst2 {
namespace bench {

// The cost of giving each row to each column, row by row; no more rows than columns.
struct SCostMatrix {
    std::size_t rows;
    std::size_t columns;
    std::vector<std::int64_t> costs;

    std::int64_t at(std::size_t row, std::size_t column) const
    {
        return costs[row * columns + column];
    }
};

// A least-cost assignment of every row to its own column, with the dual potentials that prove
// it least: rowPotentials[i] + columnPotentials[j] <= cost(i, j) everywhere, with equality on
// the assignment; every column potential is at most 0, and 0 for a column left free.
struct SAssignment {
    std::vector<std::size_t> columnOfRow;
    std::int64_t total;
    std::vector<std::int64_t> rowPotentials;
    std::vector<std::int64_t> columnPotentials;
};

// The shortest-augmenting-path method (Jonker and Volgenant, 1987): each row in turn joins the
// assignment along a shortest path of reduced costs. Throws std::invalid_argument when there
// are more rows than columns or the costs do not fill the matrix.
SAssignment solveAssignment(const SCostMatrix& matrix);

}  // namespace bench
}  // namespace dtwst2

#endif
