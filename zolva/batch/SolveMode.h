#pragma once
// zolva-batch [--seed N] [--method penalty|discard|none] FILE: loads a problem file as Open file
// does, selects the constraint method and solves, through the in-memory main window. Prints
// "Value=", "X=", "Y=", "Z=", "U=" and "V=" lines with the result fields' texts. Every message
// box goes to `err` as one line and makes the status 1. Before the run, the problem's formula
// warnings go to `err` as lines that start with "warning: ", the status unchanged. Wrong
// arguments throw UsageError.
#include <ostream>
#include <string>
#include <vector>

namespace zolva {

// `args` are the command-line arguments after the program name.
int runSolveMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zolva
