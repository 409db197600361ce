#pragma once
// The problem file: a plain text file that holds a whole problem for the main window, one record
// of comma text per line, a free label first. Lines, counted from 1: the function; the number of
// population, the number of genes, the maximum generation, the probabilities of crossover and
// mutation; one line per unknown the function uses (in the order X, Y, Z, U, V) with its upper
// and lower bound; then per constraint a switch line ("yes" or "no", in any case) and, after
// "yes", a line with its formula and right-hand value. Values are kept as the texts they are.
// Lines after those may set how the problem is run ("Method", "Robust", "Refine", "Seed", each
// label followed by its value) and say where the function came from ("Network"); other lines
// there are ignored, as readers that know no settings ignore these. A bound line's label may name
// what its unknown stands for instead of the unknown's letter, but never another unknown's letter:
// such a line is refused, as it would give one unknown's bounds to another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zolva/engine/Problem.h"

namespace zolva {

// How a problem is run, as far as its file says: each setting none when no line sets it.
struct RunSettings {
    std::optional<std::string> method;  // a zolva-batch --method word, as the file has it
    std::optional<bool> robust;  // "Robust search"
    std::optional<bool> refine;  // "Refine the best point"
    std::optional<std::uint32_t> seed;  // the seed that repeats a run

    bool operator==(const RunSettings&) const = default;
};

// The longest function the main window's field holds, in characters.
inline constexpr std::size_t FunctionLengthLimit = 32767;

// A function that is a trained network's estimate of one output ("Network" line).
struct NetworkSource {
    std::string output;  // the output's name
    bool minimised = false;  // the function is minus the estimate, so that Solve minimises it
    std::string file;  // the file the network was trained on or read from

    bool operator==(const NetworkSource&) const = default;
};

// What the "Network" line says, for the warning line: "The function is ...".
std::string networkSourceNote(const NetworkSource& source);

// The texts of a problem as the main window's fields hold them.
struct ProblemText {
    std::string function;
    std::array<std::string, 5> conditions;  // NofPop, NofGen, MaxItr, PrbCrs, PrbMut
    // The bounds by row (X at 0 ... V at 4); a file sets those of the unknowns the function
    // uses and leaves the others empty.
    std::array<std::string, 5> upper, lower;
    std::array<ConstraintText, 2> constraints;  // a constraint not in use has empty texts
    RunSettings settings;
    // What each unknown stands for, by row, as its bound line's label names it; empty where the
    // label is the unknown's letter.
    std::array<std::string, 5> names;
    std::optional<NetworkSource> source;

    bool operator==(const ProblemText&) const = default;
};

// The lines of a problem file, counted from 1, that hold the texts of `problem` where the reader
// finds them: 0 for a bound of an unknown the function does not use and for the formula line of
// a constraint not in use.
struct ProblemTextLines {
    int function = 1;
    std::array<int, 5> conditions{2, 3, 4, 5, 6};  // NofPop, NofGen, MaxItr, PrbCrs, PrbMut
    std::array<int, 5> bounds{};  // the line of each row's upper and lower bound
    std::array<int, 2> constraints{};  // the line of each constraint's formula and right-hand value
};
ProblemTextLines problemTextLines(const ProblemText& problem);

// Reads the lines of a problem file named `name`. A missing line or field raises the list-index
// error with the file's name, the line and what is missing; a bound line labelled with another
// unknown's letter, a constraint's switch that is not "yes" or "no", a setting's line without its
// value, or with a value that is not "yes" or "no" (Robust, Refine) or not a seed, raises the
// conversion error with the file's name and the line.
ProblemText readProblemLines(const std::vector<std::string>& lines, const std::string& name);

// Reads a problem file's whole text, its lines ending as text files' lines do.
ProblemText readProblemText(std::string_view text, const std::string& name);

// The text of a problem file, lines ended by CR LF, that reads back as `problem`: the bounds of
// the unknowns the function uses (labelled with their names where they have one that is no
// unknown's letter), the texts of
// the constraints in use, then a line for each setting that `problem` has and its source.
std::string writeProblemText(const ProblemText& problem);

}  // namespace zolva
