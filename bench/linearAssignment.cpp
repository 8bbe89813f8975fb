/*
 * Solves the assignment of rows to columns at least total cost, adding one row at a time and
 * keeping each intermediate assignment least for the rows added so far. solveAssignment checks the
 * matrix, starts with no row assigned and all potentials 0, and calls addRow once a row on one
 * CPathSearch. The search shares the assignment and the column-to-row table with it by reference,
 * so each call builds on what the calls before it left. The total is summed from the original
 * costs at the end, not from the potentials.
 */
#include "bench/linearAssignment.h"

#include <limits>
#include <stdexcept>

namespace dtwst2 {
namespace bench {
namespace {

const std::size_t none = std::numeric_limits<std::size_t>::max();

// The search for one row's augmenting path over the columns, by reduced cost
// cost(i, j) - u[i] - v[j], which the potentials keep at 0 or more.
class CPathSearch {
public:
    CPathSearch(const SCostMatrix& matrix, SAssignment& assignment,
                std::vector<std::size_t>& rowOfColumn)
        : matrix_(matrix), assignment_(assignment), rowOfColumn_(rowOfColumn),
          distance_(matrix.columns), previousRow_(matrix.columns)
    {
    }

    // A Dijkstra search from the new row, hopping from each taken column to the row that holds it,
    // until a free column is met. For costs {1, 2} and {1, 5}, row 0 takes column 0. Row 1 then
    // also reaches column 0 at 1, goes on through row 0 to column 1 at 1 + 2 - 1 = 2, and the
    // shift leaves row 0 on column 1 and row 1 on column 0, a total of 3.
    void addRow(std::size_t start)
    {
        distance_.assign(matrix_.columns, std::numeric_limits<std::int64_t>::max());
        unreached_.clear();
        for (std::size_t column = 0; column < matrix_.columns; ++column) {
            unreached_.push_back(column);
        }
        reachedColumns_.clear();

        std::size_t row = start;
        std::int64_t shortest = 0;
        std::size_t sink = none;
        // Ends because there are no more rows than columns: while a row is being added, some
        // column is still free, and each pass takes one more column.
        while (sink == none) {
            const std::size_t column = relaxFromAndTakeNearest(row, shortest);
            shortest = distance_[column];
            if (rowOfColumn_[column] == none) {
                sink = column;
            } else {
                row = rowOfColumn_[column];
            }
        }
        // Must come before augment, which overwrites the rowOfColumn_ entries that tell which row
        // held each reached column.
        updatePotentials(start, shortest);
        augment(start, sink);
    }

private:
    // Shortens the paths to the unreached columns through the row, then takes the unreached
    // column nearest the start; among the nearest, a free one ends the path soonest.
    std::size_t relaxFromAndTakeNearest(std::size_t row, std::int64_t shortest)
    {
        const std::int64_t* costs = &matrix_.costs[row * matrix_.columns];
        const std::int64_t* columnPotentials = assignment_.columnPotentials.data();
        const std::int64_t rowPotential = assignment_.rowPotentials[row];
        std::size_t best = 0;
        std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
        bool nearestIsFree = false;
        for (std::size_t k = 0; k < unreached_.size(); ++k) {
            const std::size_t column = unreached_[k];
            std::int64_t& distance = distance_[column];
            const std::int64_t through =
                shortest + costs[column] - rowPotential - columnPotentials[column];
            if (through < distance) {
                distance = through;
                previousRow_[column] = row;
            }
            const bool isFree = rowOfColumn_[column] == none;
            if (distance < nearest || (distance == nearest && isFree && !nearestIsFree)) {
                best = k;
                nearest = distance;
                nearestIsFree = isFree;
            }
        }
        const std::size_t column = unreached_[best];
        // Removal by overwriting with the last entry: constant time, and the order of the
        // unreached columns does not matter.
        unreached_[best] = unreached_.back();
        unreached_.pop_back();
        reachedColumns_.push_back(column);
        return column;
    }

    // Keeps every reduced cost at 0 or more and makes those of the new path 0.
    void updatePotentials(std::size_t start, std::int64_t shortest)
    {
        assignment_.rowPotentials[start] += shortest;
        for (std::size_t column : reachedColumns_) {
            // Columns are taken in order of distance, so the slack is never negative and column
            // potentials only fall. For the sink it is 0, which leaves a free column's potential
            // at 0.
            const std::int64_t slack = shortest - distance_[column];
            const std::size_t row = rowOfColumn_[column];
            if (row != none) {
                assignment_.rowPotentials[row] += slack;
            }
            assignment_.columnPotentials[column] -= slack;
        }
    }

    // Shifts each row of the path onto the column it was reached through.
    void augment(std::size_t start, std::size_t sink)
    {
        std::size_t column = sink;
        for (;;) {
            const std::size_t row = previousRow_[column];
            rowOfColumn_[column] = row;
            // For the start row this is none, as it had no column yet; the return below comes
            // before it could be used as an index.
            const std::size_t freed = assignment_.columnOfRow[row];
            assignment_.columnOfRow[row] = column;
            if (row == start) {
                return;
            }
            column = freed;
        }
    }

    const SCostMatrix& matrix_;
    SAssignment& assignment_;
    // The inverse of columnOfRow, with none for a free column; augment changes both together.
    std::vector<std::size_t>& rowOfColumn_;
    std::vector<std::int64_t> distance_;
    std::vector<std::size_t> previousRow_;
    std::vector<std::size_t> unreached_;
    std::vector<std::size_t> reachedColumns_;
};

}  // namespace

SAssignment solveAssignment(const SCostMatrix& matrix)
{
    if (matrix.rows > matrix.columns) {
        throw std::invalid_argument("an assignment needs at least as many columns as rows");
    }
    // The search reads whole rows through a raw pointer, so the size has to be right before it
    // starts.
    if (matrix.costs.size() != matrix.rows * matrix.columns) {
        throw std::invalid_argument("the costs do not fill the matrix");
    }
    SAssignment assignment;
    assignment.columnOfRow.assign(matrix.rows, none);
    assignment.rowPotentials.assign(matrix.rows, 0);
    assignment.columnPotentials.assign(matrix.columns, 0);
    std::vector<std::size_t> rowOfColumn(matrix.columns, none);
    CPathSearch search(matrix, assignment, rowOfColumn);
    for (std::size_t row = 0; row < matrix.rows; ++row) {
        search.addRow(row);
    }
    assignment.total = 0;
    for (std::size_t row = 0; row < matrix.rows; ++row) {
        assignment.total += matrix.at(row, assignment.columnOfRow[row]);
    }
    return assignment;
}

}  // namespace bench
}  // namespace dtwst2
