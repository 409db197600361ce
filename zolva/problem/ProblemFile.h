#pragma once
// The problem file: a plain text file that holds a whole problem for the main window, one record
// of comma text per line, a free label first. Lines, counted from 1: the function; the number of
// population, the number of genes, the maximum generation, the probabilities of crossover and
// mutation; one line per unknown the function uses (in the order X, Y, Z, U, V) with its upper
// and lower bound; then per constraint a switch line ("yes" in any case to use it) and, after
// "yes", a line with its formula and right-hand value. Values are kept as the texts they are.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "zolva/engine/Problem.h"

namespace zolva {

// The texts of a problem as the main window's fields hold them.
struct ProblemText {
    std::string function;
    std::array<std::string, 5> conditions;  // NofPop, NofGen, MaxItr, PrbCrs, PrbMut
    // The bounds by row (X at 0 ... V at 4); a file sets those of the unknowns the function
    // uses and leaves the others empty.
    std::array<std::string, 5> upper, lower;
    std::array<ConstraintText, 2> constraints;  // a constraint not in use has empty texts

    bool operator==(const ProblemText&) const = default;
};

// Reads the lines of a problem file named `name`. A missing line or field raises the list-index
// error with the file's name, the line and what is missing.
ProblemText readProblemLines(const std::vector<std::string>& lines, const std::string& name);

// Reads a problem file's whole text, its lines ending as text files' lines do.
ProblemText readProblemText(std::string_view text, const std::string& name);

// The text of a problem file, lines ended by CR LF, that reads back as `problem`: the bounds of
// the unknowns the function uses, and the texts of the constraints in use.
std::string writeProblemText(const ProblemText& problem);

}  // namespace zolva
