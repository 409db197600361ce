#pragma once
// zolva-batch [--seed N] [--method penalty|discard|graded|none] [--refine] [--continue-for G]
//             [--precise] [--landscape X,Y --grid N CSVFILE] FILE
// Loads a problem file as Open file does (with its method, Robust, Refine and Seed lines), sets
// what the options give over them (without --method and a Method line: discard) and solves,
// through the in-memory main window; with --continue-for it then continues the run for G more
// generations ("Continue run"). Prints "Value=", "X=", "Y=", "Z=", "U=" and "V="
// lines with the result fields' texts, or with --precise the shown values with 21 significant
// digits. Every message box goes to `err` as one line and makes the status 1. Before the run, the
// problem's formula warnings, and with --method none the constraints in use that are not
// applied, go to `err` as lines that start with "warning: ", the status unchanged; after it, the
// last run's notes as lines that start with "note: ". With --landscape X,Y --grid N CSVFILE the
// last run's landscape over unknowns X and Y (N points a side, the others held at the best point)
// goes to CSVFILE. Wrong arguments throw UsageError.
#include <ostream>
#include <string>
#include <vector>

namespace zolva {

// `args` are the command-line arguments after the program name.
int runSolveMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zolva
