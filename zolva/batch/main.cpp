// zolva-batch: Zolva's engines from the command line. The first argument picks the mode.
#include <iostream>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "zolva/batch/ExpressionModes.h"
#include "zolva/batch/SolveMode.h"

namespace zolva {

namespace {

// A mode's first argument and the function that runs it with the remaining arguments and the
// output and error streams; its return becomes the exit status.
struct Mode {
    const char* option;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

constexpr Mode Modes[] = {
    {"--rpn", runRpnMode},
    {"--eval", runEvalMode},
};

constexpr const char* UsageText =
    "usage: zolva-batch --rpn FORMULA\n"
    "       zolva-batch --eval FORMULA [--x V] [--y V] [--z V] [--u V] [--v V]\n"
    "       zolva-batch [--seed N] [--method penalty|discard|graded|none] [--refine]\n"
    "                   [--robust] [--continue-for G] [--precise]\n"
    "                   [--landscape X,Y --grid N CSVFILE] FILE\n";

int dispatch(const std::vector<std::string>& args)
{
    // Only the first argument is matched, and a matched option is dropped before its mode runs; no
    // arguments, or any other first argument such as "--seed 3 FILE", goes to the solve mode with
    // every argument kept.
    if (!args.empty())
        for (const Mode& mode : Modes)
            if (args[0] == mode.option)
                return mode.run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    return runSolveMode(args, std::cout, std::cerr);
}

}  // namespace

}  // namespace zolva

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version requests are answered before any mode runs, with status 0.
    if (const auto answer = helpOrVersion(args, "zolva-batch", PROGRAM_VERSION, zolva::UsageText)) {
        std::cout << *answer;
        return 0;
    }
    try {
        return zolva::dispatch(args);
    } catch (const UsageError& error) {
        std::cerr << "zolva-batch: " << error.what() << '\n' << zolva::UsageText;
        return 2;
    }
}
