/*
 * Tests solveAssignment on random cost matrices in two ways: small ones against an exhaustive
 * search, and all of them by a certificate made of the row and column potentials it returns. The
 * certificate needs no second solver, so it also covers sizes where trying every arrangement is
 * impossible. Each case first has its columns checked for range and repetition and its total
 * recomputed from the matrix.
 */
#include "bench/linearAssignment.h"

#include "bench/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace dtwst2 {
namespace bench {
namespace {

// One matrix to generate: the seed fixes its costs, so a failing case can be rebuilt from the
// values in its trace.
struct SRandomCase {
    std::uint32_t seed;
    std::size_t rows;
    std::size_t columns;
    int lowestCost;
    int highestCost;
};

// Draws rows * columns costs, the number solveAssignment demands; with zero rows the list stays
// empty.
SCostMatrix randomMatrix(const SRandomCase& instance)
{
    SeededRandom random(instance.seed);
    SCostMatrix matrix{instance.rows, instance.columns, {}};
    for (std::size_t k = 0; k < instance.rows * instance.columns; ++k) {
        matrix.costs.push_back(random.between(instance.lowestCost, instance.highestCost));
    }
    return matrix;
}

// The least total over every way of giving the rows distinct columns.
std::int64_t exhaustiveLeast(const SCostMatrix& matrix)
{
    std::vector<std::size_t> columns(matrix.columns);
    // Starts in ascending order, since next_permutation visits every arrangement only from there;
    // it answers false after the last one.
    std::iota(columns.begin(), columns.end(), 0);
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    // Every arrangement of the columns; the first rows ones give the rows theirs.
    do {
        // With fewer rows than columns, arrangements that differ only in the unused tail repeat a
        // total, which does not change the minimum. With no rows the total is 0. Eight columns
        // mean 8! = 40320 rounds, which is why the callers keep the sizes small.
        std::int64_t total = 0;
        for (std::size_t row = 0; row < matrix.rows; ++row) {
            total += matrix.at(row, columns[row]);
        }
        least = std::min(least, total);
    } while (std::next_permutation(columns.begin(), columns.end()));
    return least;
}

// A failed ASSERT leaves only this helper, not the test that called it.
void expectDistinctColumnsSummingToTotal(const SCostMatrix& matrix, const SAssignment& assignment)
{
    ASSERT_EQ(assignment.columnOfRow.size(), matrix.rows);
    std::vector<bool> taken(matrix.columns, false);
    std::int64_t total = 0;
    for (std::size_t row = 0; row < matrix.rows; ++row) {
        const std::size_t column = assignment.columnOfRow[row];
        // Must come before taken and the matrix are indexed with the column.
        ASSERT_LT(column, matrix.columns);
        EXPECT_FALSE(taken[column]) << "column " << column << " given twice";
        taken[column] = true;
        total += matrix.at(row, column);
    }
    EXPECT_EQ(assignment.total, total);
}

// The potentials prove the assignment least: no assignment costs less than their sum, which
// equals its total.
void expectDualCertificate(const SCostMatrix& matrix, const SAssignment& assignment)
{
    // Example: one row with costs [3, 5] and column 0 chosen. Row potential 3 and column
    // potentials [0, 0] satisfy 3 <= 3 and 3 <= 5, meet the chosen cost exactly, and sum to the
    // total 3.
    ASSERT_EQ(assignment.rowPotentials.size(), matrix.rows);
    ASSERT_EQ(assignment.columnPotentials.size(), matrix.columns);
    std::vector<bool> taken(matrix.columns, false);
    std::int64_t sum = 0;
    for (std::size_t row = 0; row < matrix.rows; ++row) {
        const std::int64_t u = assignment.rowPotentials[row];
        sum += u;
        for (std::size_t column = 0; column < matrix.columns; ++column) {
            // Adding this bound over the cells of any assignment shows that it costs at least the
            // potentials of its rows and of the columns it uses.
            ASSERT_LE(u + assignment.columnPotentials[column], matrix.at(row, column))
                << "row " << row << ", column " << column;
        }
        const std::size_t own = assignment.columnOfRow[row];
        taken[own] = true;
        ASSERT_EQ(u + assignment.columnPotentials[own], matrix.at(row, own)) << "row " << row;
    }
    for (std::size_t column = 0; column < matrix.columns; ++column) {
        const std::int64_t v = assignment.columnPotentials[column];
        sum += v;
        // An assignment may leave columns free. As no column potential is positive, adding those
        // of the free columns can only lower the bound, so it holds for every choice of columns.
        ASSERT_LE(v, 0) << "column " << column;
        if (!taken[column]) {
            // A free column has no cost in the total, so a nonzero potential here would keep the
            // sum from equalling it.
            ASSERT_EQ(v, 0) << "free column " << column;
        }
    }
    EXPECT_EQ(sum, assignment.total);
}

TEST(LinearAssignment, FindsTheLeastTotalOfExhaustiveSearchOnEverySizeUpToEightByEight)
{
    // Narrow cost ranges make many equal totals, wide ones few; negative costs too.
    const SRandomCase kinds[] = {
        {1, 0, 0, 0, 3}, {2, 0, 0, 0, 100}, {3, 0, 0, 0, 1000000}, {4, 0, 0, -50, 50},
        {5, 0, 0, 7, 7},
    };
    // The zero rows and columns in kinds are placeholders; the loops below supply the sizes, from
    // no rows at all up to a square.
    for (const SRandomCase& kind : kinds) {
        for (std::size_t columns = 1; columns <= 8; ++columns) {
            for (std::size_t rows = 0; rows <= columns; ++rows) {
                // Every kind and size gets its own seed: kind 2 with 3 rows and 5 columns gives
                // 200 + 30 + 5 = 235. Sizes stay single digits, so no two collide.
                const SRandomCase instance{
                    static_cast<std::uint32_t>(kind.seed * 100 + rows * 10 + columns), rows,
                    columns, kind.lowestCost, kind.highestCost};
                SCOPED_TRACE(::testing::Message()
                             << "seed " << instance.seed << ", " << rows << " x " << columns
                             << ", costs " << kind.lowestCost << ".." << kind.highestCost);
                const SCostMatrix matrix = randomMatrix(instance);
                const SAssignment assignment = solveAssignment(matrix);
                expectDistinctColumnsSummingToTotal(matrix, assignment);
                EXPECT_EQ(assignment.total, exhaustiveLeast(matrix));
                expectDualCertificate(matrix, assignment);
            }
        }
    }
}

TEST(LinearAssignment, LargeAssignmentsCarryTheirDualCertificate)
{
    // Too large for exhaustive search, so the certificate alone shows that the total is least. The
    // shapes cover squares, many free columns (300 rows in 2000), heavy ties (costs 0 to 5), a
    // single row, and negative costs.
    const SRandomCase cases[] = {
        {21, 2000, 2000, 0, 1000000},
        {22, 300, 2000, 0, 1000},
        {23, 1000, 1000, 0, 5},
        {24, 1, 2000, 0, 1000000},
        {25, 1500, 1600, -1000000, 1000000},
    };
    for (const SRandomCase& instance : cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << instance.seed << ", " << instance.rows
                                          << " x " << instance.columns);
        const SCostMatrix matrix = randomMatrix(instance);
        const SAssignment assignment = solveAssignment(matrix);
        expectDistinctColumnsSummingToTotal(matrix, assignment);
        expectDualCertificate(matrix, assignment);
    }
}

TEST(LinearAssignment, RefusesMoreRowsThanColumnsAndCostsThatDoNotFillTheMatrix)
{
    // Six costs do fill 3 x 2, so only the surplus row can be the reason for refusal; below, 2 x 3
    // has an allowed shape but needs six costs and gets five.
    EXPECT_THROW(solveAssignment(SCostMatrix{3, 2, std::vector<std::int64_t>(6, 1)}),
                 std::invalid_argument);
    EXPECT_THROW(solveAssignment(SCostMatrix{2, 3, std::vector<std::int64_t>(5, 1)}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
