/*
 * Generates synthetic wiring problems of several layouts, repeatable from a seed. generateModel
 * makes a sketch and one random source and hands both to the layout function of the family. That
 * function adds components, points and connections to the sketch and asks for groups to be
 * untangled. Most layouts place the far ends first and then wire pins to them through a random
 * permutation, so that each far end is used once. A new family needs an entry in the name table,
 * in allFamilies and in the switch.
 */
#include "bench/ModelGenerator.h"

#include "bench/ModelSketch.h"
#include "bench/SeededRandom.h"

#include <algorithm>
#include <utility>

namespace dtwst2 {
namespace bench {

namespace {

using geometry::Point;

// Layout distances are derived from this pitch. It is even, so the half pitches used below lose
// nothing to integer division.
const int pinPitch = 100;

// The one table serves both directions, familyName and findFamily, so a name that is printed can
// also be read back.
const std::pair<LayoutFamily, const char*> familyNames[] = {
    {LayoutFamily::separatedSquares, "separated-squares"},
    {LayoutFamily::overlappingClouds, "overlapping-clouds"},
    {LayoutFamily::pinGridToConnectorRow, "pin-grid"},
    {LayoutFamily::facingRows, "facing-rows"},
    {LayoutFamily::unusedPins, "unused-pins"},
    {LayoutFamily::differentialPairs, "differential-pairs"},
    {LayoutFamily::wholeBoard, "whole-board"},
};

// A location with both coordinates in [low, high], y drawn first so that the draws come in
// the same order whatever order a compiler evaluates arguments in.
Point randomLocation(SeededRandom& random, int low, int high)
{
    const int y = random.between(low, high);
    const int x = random.between(low, high);
    return Point(x, y);
}

std::string netName(std::size_t index)
{
    // Names count from one: index 0 gives "N1".
    return "N" + std::to_string(index + 1);
}

// Pins and far ends in two square grids side by side; pin i is wired to a random far end.
void layOutSeparatedSquares(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    const std::size_t side = squareSide(count);
    const std::size_t pins = sketch.addComponent("U1");
    const std::size_t farEnds = sketch.addComponent("J1");
    // With a side of 10 the far grid starts at x = 2000, twice the side, which leaves a gap
    // between the two grids.
    const Point farOrigin(static_cast<int>(2 * side) * pinPitch, 0);
    std::vector<SPointReference> farPoints;
    for (std::size_t i = 0; i < count; ++i) {
        const Point location = gridLocation(i, side, farOrigin, pinPitch);
        farPoints.push_back(sketch.addPoint(farEnds, location, ""));
    }
    const std::vector<std::size_t> wiring = random.permutation(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SPointReference pin =
            sketch.addPoint(pins, gridLocation(i, side, Point(0, 0), pinPitch), netName(i));
        // Pins are walked in order and only the far end is random, so net "N1" belongs to pin 0
        // whatever the seed.
        sketch.connect(pin, farPoints[wiring[i]]);
    }
    sketch.requestAllPoints(pins, false);
}

// Pins scattered over one square, far ends over another that covers its upper right quarter.
void layOutOverlappingClouds(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    // With a side of 10 the extent is 1000: pins fall in 0 to 1000 and far ends in 500 to 1500 on
    // both axes, so the clouds share the square from 500 to 1000.
    const int extent = static_cast<int>(squareSide(count)) * pinPitch;
    const std::size_t pins = sketch.addComponent("U1");
    const std::size_t farEnds = sketch.addComponent("J1");
    for (std::size_t i = 0; i < count; ++i) {
        // Both locations are drawn before the call below, whose arguments may be evaluated in
        // either order. The two points go to different components, so that order does not change
        // their places there.
        const Point pinLocation = randomLocation(random, 0, extent);
        const Point farLocation = randomLocation(random, extent / 2, extent * 3 / 2);
        sketch.connect(sketch.addPoint(pins, pinLocation, netName(i)),
                       sketch.addPoint(farEnds, farLocation, ""));
    }
    sketch.requestAllPoints(pins, false);
}

// A pin grid of 32 columns above a connector row of half the pitch, wired at random.
void layOutPinGridToConnectorRow(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    const std::size_t columns = 32;
    const int rowPitch = pinPitch / 2;
    const std::size_t pins = sketch.addComponent("U1");
    const std::size_t farEnds = sketch.addComponent("J1");
    // Centres the row under the grid. For 100 connections it starts at 1600 - 2500 = -900 and ends
    // at 4050. The count is cast to int first, because the start can be negative.
    const int rowStart = static_cast<int>(columns) * pinPitch / 2 -
                         static_cast<int>(count) * rowPitch / 2;
    std::vector<SPointReference> farPoints;
    for (std::size_t i = 0; i < count; ++i) {
        // The grid starts at y = 0, so the row lies ten pitches below it.
        const Point location(rowStart + static_cast<int>(i) * rowPitch, -10 * pinPitch);
        farPoints.push_back(sketch.addPoint(farEnds, location, ""));
    }
    const std::vector<std::size_t> wiring = random.permutation(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SPointReference pin =
            sketch.addPoint(pins, gridLocation(i, columns, Point(0, 0), pinPitch), netName(i));
        sketch.connect(pin, farPoints[wiring[i]]);
    }
    sketch.requestAllPoints(pins, false);
}

// A row of pins and, twenty pitches away, a row of far ends, wired at random.
void layOutFacingRows(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    const std::size_t pins = sketch.addComponent("U1");
    const std::size_t farEnds = sketch.addComponent("J1");
    std::vector<SPointReference> farPoints;
    for (std::size_t i = 0; i < count; ++i) {
        const Point location(static_cast<int>(i) * pinPitch, 20 * pinPitch);
        farPoints.push_back(sketch.addPoint(farEnds, location, ""));
    }
    // Both rows run left to right in index order, so the crossings come from this permutation
    // alone.
    const std::vector<std::size_t> wiring = random.permutation(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Point location(static_cast<int>(i) * pinPitch, 0);
        sketch.connect(sketch.addPoint(pins, location, netName(i)), farPoints[wiring[i]]);
    }
    sketch.requestAllPoints(pins, false);
}

// As the separated squares, with count / 4 more pins, chosen at random, left without net and
// connection: a fifth of all pins.
void layOutUnusedPins(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    // For 100 connections this gives 125 pins, of which 25 stay unused.
    const std::size_t pinCount = count + count / 4;
    const std::size_t side = squareSide(pinCount);
    const std::size_t pins = sketch.addComponent("U1");
    const std::size_t farEnds = sketch.addComponent("J1");
    const Point farOrigin(static_cast<int>(2 * side) * pinPitch, 0);
    std::vector<SPointReference> farPoints;
    for (std::size_t i = 0; i < count; ++i) {
        const Point location = gridLocation(i, squareSide(count), farOrigin, pinPitch);
        farPoints.push_back(sketch.addPoint(farEnds, location, ""));
    }
    std::vector<bool> used(pinCount, true);
    // The first pinCount - count entries of the shuffled order are the unused pins. As a
    // permutation names each pin once, exactly count pins stay used, enough for every far end.
    const std::vector<std::size_t> shuffledPins = random.permutation(pinCount);
    for (std::size_t i = 0; i < pinCount - count; ++i) {
        used[shuffledPins[i]] = false;
    }
    const std::vector<std::size_t> wiring = random.permutation(count);
    // Counts used pins only. Net names and wiring follow it instead of i, so names have no gaps
    // and the index stays below count.
    std::size_t connected = 0;
    for (std::size_t i = 0; i < pinCount; ++i) {
        const Point location = gridLocation(i, side, Point(0, 0), pinPitch);
        if (!used[i]) {
            sketch.addPoint(pins, location, "");
            continue;
        }
        const SPointReference pin = sketch.addPoint(pins, location, netName(connected));
        sketch.connect(pin, farPoints[wiring[connected]]);
        ++connected;
    }
    sketch.requestAllPoints(pins, false);
}

// Pins in pairs half a pitch apart on a square grid, far ends in pairs on another; a pair is
// wired member by member to a random far pair.
void layOutDifferentialPairs(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    // Each pair brings two connections: 100 connections make 50 pairs.
    const std::size_t pairCount = count / 2;
    const std::size_t side = squareSide(pairCount);
    // Pairs sit two pitches apart and their members half a pitch, so with the pitch of 100 a pair
    // spans 50 and the next one starts at 200.
    const int pairPitch = 2 * pinPitch;
    const Point memberOffset(pinPitch / 2, 0);
    const std::size_t pins = sketch.addComponent("U1");
    const std::size_t farEnds = sketch.addComponent("J1");
    const Point farOrigin(static_cast<int>(2 * side) * pairPitch, 0);
    std::vector<std::pair<SPointReference, SPointReference> > farPairs;
    for (std::size_t i = 0; i < pairCount; ++i) {
        const Point location = gridLocation(i, side, farOrigin, pairPitch);
        farPairs.push_back(std::make_pair(sketch.addPoint(farEnds, location, ""),
                                          sketch.addPoint(farEnds, location + memberOffset, "")));
    }
    const std::vector<std::size_t> wiring = random.permutation(pairCount);
    for (std::size_t i = 0; i < pairCount; ++i) {
        const Point location = gridLocation(i, side, Point(0, 0), pairPitch);
        const std::string net = netName(i);
        const SPointReference positive = sketch.addPoint(pins, location, net + "_P");
        const SPointReference negative = sketch.addPoint(pins, location + memberOffset, net + "_N");
        // Three nets belong to a pair: for the first one "N1_P" and "N1_N" on the members and "N1"
        // on the pair itself.
        sketch.addPair(positive, negative, net);
        // Both members use the same wiring entry, which keeps the far pair together, first to
        // first and second to second.
        sketch.connect(positive, farPairs[wiring[i]].first);
        sketch.connect(negative, farPairs[wiring[i]].second);
    }
    sketch.requestAllPoints(pins, true);
}

// Cells of a square board, each with a part "U<k>" of up to 16 pins in two rows wired at
// random to a part "R<k>" of 16 pins just above it.
void layOutWholeBoard(ModelSketch& sketch, std::size_t count, SeededRandom& random)
{
    const std::size_t pinsPerPart = 16;
    const std::size_t pinsPerRow = 8;
    const int partPitch = pinPitch / 2;
    const int cellPitch = 10 * pinPitch;
    // Rounds up, so a remainder gets a cell of its own: 100 connections need 7 cells.
    const std::size_t cells = (count + pinsPerPart - 1) / pinsPerPart;
    const std::size_t side = squareSide(cells);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const Point origin = gridLocation(cell, side, Point(0, 0), cellPitch);
        const std::string number = std::to_string(cell + 1);
        const std::size_t part = sketch.addComponent("U" + number);
        const std::size_t network = sketch.addComponent("R" + number);
        // The last cell takes what is left, 100 - 96 = 4 pins in that example, and its far part
        // shrinks with it. The subtraction cannot wrap, as a cell exists only while connections
        // remain.
        const std::size_t pins = std::min(pinsPerPart, count - cell * pinsPerPart);
        std::vector<SPointReference> farPoints;
        for (std::size_t i = 0; i < pins; ++i) {
            // Pin 9 is in column 1 of row 1: its offset is (50, 550) here and (50, 150) on the
            // other part. A cell's contents stay within 350 by 550, well inside the cell pitch of
            // 1000.
            const Point offset(static_cast<int>(i % pinsPerRow) * partPitch,
                               4 * pinPitch + static_cast<int>(i / pinsPerRow) * partPitch * 3);
            farPoints.push_back(sketch.addPoint(network, origin + offset, ""));
        }
        // A permutation per cell keeps the wiring local: no connection leaves its cell.
        const std::vector<std::size_t> wiring = random.permutation(pins);
        for (std::size_t i = 0; i < pins; ++i) {
            const Point offset(static_cast<int>(i % pinsPerRow) * partPitch,
                               static_cast<int>(i / pinsPerRow) * partPitch * 3);
            // Net names start again at "N1" in each part, which works because nets belong to their
            // component.
            sketch.connect(sketch.addPoint(part, origin + offset, netName(i)),
                           farPoints[wiring[i]]);
        }
        // One request per part, so this layout yields as many groups as cells, where the others
        // ask once.
        sketch.requestAllPoints(part, false);
    }
}

}  // namespace

const std::vector<LayoutFamily>& allFamilies()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the order in which the benchmarks list their models.
    static const std::vector<LayoutFamily> families = {
        LayoutFamily::separatedSquares, LayoutFamily::overlappingClouds,
        LayoutFamily::pinGridToConnectorRow, LayoutFamily::facingRows,
        LayoutFamily::unusedPins, LayoutFamily::differentialPairs,
        LayoutFamily::wholeBoard,
    };
    return families;
}

std::string familyName(LayoutFamily family)
{
    for (const auto& entry : familyNames) {
        if (entry.first == family) {
            return entry.second;
        }
    }
    // A value that is not in the table gives an empty name.
    return std::string();
}

bool findFamily(const std::string& name, LayoutFamily& family)
{
    for (const auto& entry : familyNames) {
        if (name == entry.second) {
            family = entry.first;
            return true;
        }
    }
    // An unknown name leaves family as the caller set it.
    return false;
}

SGeneratedModel generateModel(LayoutFamily family, std::size_t connectionCount,
                              std::uint32_t seed)
{
    // The name records all three inputs, as in "pin-grid-1000-1", so it tells how to generate the
    // model again.
    ModelSketch sketch(familyName(family) + "-" + std::to_string(connectionCount) + "-" +
                       std::to_string(seed));
    // All draws of a layout come from this one source. Adding, removing or reordering a draw
    // shifts the later ones and changes the model that a seed stands for.
    SeededRandom random(seed);
    switch (family) {
    case LayoutFamily::separatedSquares:
        layOutSeparatedSquares(sketch, connectionCount, random);
        break;
    case LayoutFamily::overlappingClouds:
        layOutOverlappingClouds(sketch, connectionCount, random);
        break;
    case LayoutFamily::pinGridToConnectorRow:
        layOutPinGridToConnectorRow(sketch, connectionCount, random);
        break;
    case LayoutFamily::facingRows:
        layOutFacingRows(sketch, connectionCount, random);
        break;
    case LayoutFamily::unusedPins:
        layOutUnusedPins(sketch, connectionCount, random);
        break;
    case LayoutFamily::differentialPairs:
        layOutDifferentialPairs(sketch, connectionCount, random);
        break;
    case LayoutFamily::wholeBoard:
        layOutWholeBoard(sketch, connectionCount, random);
        break;
    }
    return std::move(sketch.model());
}

}  // namespace bench
}  // namespace dtwst2
