#pragma once
// Runs a program through the shell and captures its exit status, standard output and standard
// error. Standard error goes to a file in a temporary folder of its own, so tests may run in
// parallel.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/support/TempFolder.h"

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& argument)
{
    std::string text = "'";
    for (const char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// `commandLine` is passed to the shell as it stands.
inline ProgramRun runProgram(const std::string& commandLine)
{
    const TempFolder folder;
    const std::string errPath = folder.file("stderr.txt");
    ProgramRun run;
    if (FILE* pipe = ::popen((commandLine + " 2>" + shellQuoted(errPath)).c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(errPath);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string commandLine = shellQuoted(program);
    for (const std::string& argument : arguments)
        commandLine += " " + shellQuoted(argument);
    return runProgram(commandLine);
}
