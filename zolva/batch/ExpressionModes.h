#pragma once
// The expression modes of zolva-batch:
//   --rpn FORMULA      prints the RPN text of FORMULA
//   --eval FORMULA [--x V] [--y V] [--z V] [--u V] [--v V]
//                      prints "value=" and the formula's value for the unknowns given
// Each takes the arguments after the mode's option and returns the exit status. Warnings about
// the formula go to `err` first, as lines that start with "warning: ".
#include <iosfwd>
#include <string>
#include <vector>

namespace zolva {

int runRpnMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runEvalMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zolva
