// trelo-batch with a learning rate, a momentum, and saved networks.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "platform/TextLines.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// Runs the trelo-batch program whose path the build supplies as TRELO_BATCH; the arguments are
// appended after one space exactly as given, which is why the tests pass network paths through
// shellQuoted before handing them over.
ProgramRun runBatch(const std::string& arguments)
{
    return runProgram(std::string(TRELO_BATCH) + " " + arguments);
}

// Shared condition file: one input, three hidden nodes and one output, three sample rows after the
// "Samples" line and two values to estimate after "Estimate", so every run here both trains and
// estimates.
const std::vector<std::string> Conditions = {"Inputs,1",
                                             "Hidden,3",
                                             "Outputs,1",
                                             "Threshold,0",
                                             "Bias,true",
                                             "Tolerance,0.001",
                                             "MaxIteration,400",
                                             "Samples",
                                             "0,0",
                                             "0.5,0.25",
                                             "1,1",
                                             "Estimate",
                                             "0.25",
                                             "0.75"};

// A network saved by one run and reopened with --network reproduces that run's standard output
// exactly, and a malformed network file is refused with its name and line number.
TEST(TreloBatchNetwork, OpenedNetworkPrintsWhatTheSavingRunPrinted)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    const std::string net = shellQuoted(folder.file("net.txt"));
    // --seed 3 makes the saved weights repeatable; the opening run below gives no --momentum
    // because --network refuses training options, as UsageErrors checks.
    const ProgramRun saving =
        runBatch("--seed 3 --momentum 0.5 --save-network " + net + " " + file);
    ASSERT_EQ(saving.status, 0) << saving.err;
    ASSERT_TRUE(fileExists(folder.file("net.txt")));
    const ProgramRun opening = runBatch("--network " + net + " " + file);
    EXPECT_EQ(opening.status, 0) << opening.err;
    EXPECT_EQ(opening.err, "");
    // Equal output shows that the reopened network gives the same estimates and report as the run
    // that trained it.
    EXPECT_EQ(opening.out, saving.out);
    // Four lines for the two Estimate rows, so the comparison above is not between two empty
    // outputs.
    EXPECT_EQ(splitLines(opening.out).size(), 4u) << opening.out;

    const std::string bad = folder.write("bad.txt", {"TreloNetwork,1", "Inputs,1", "Hidden,many"});
    const ProgramRun refused = runBatch("--network " + bad + " " + file);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, bad + ", line 3: Hidden \"many\" is not a whole number\n");
}

// A saved network is read from a pipe, <(cat net) or a named one, or through a link as from the
// file itself; a device, a folder or a missing name is refused with what it is.
TEST(TreloBatchNetwork, ReadsPipesAndSaysWhatASpecialFileIs)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    const std::string net = folder.file("net.txt");
    // The saving run's output is not kept; the run that reads the plain file is the reference
    // every other way of reading must match.
    ASSERT_EQ(runBatch("--seed 3 --save-network " + shellQuoted(net) + " " + file).status, 0);
    const ProgramRun direct = runBatch("--network " + shellQuoted(net) + " " + file);
    ASSERT_EQ(direct.status, 0) << direct.err;

    const std::string fifo = folder.file("fifo");
    // mkfifo creates a named pipe readable and writable only by the owner; opening it blocks until
    // both a reader and a writer have it open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link points at the saved network, so reading through it must give exactly what reading
    // the file gives.
    std::filesystem::create_symlink(net, folder.file("link.txt"));
    const std::string batch = std::string(TRELO_BATCH) + " --network ";
    // Both forms run under bash -c because process substitution, <(...), is a bash feature.
    for (const std::string& through :
         {"<(cat " + shellQuoted(net) + ")", shellQuoted(folder.file("link.txt"))}) {
        const ProgramRun run = runProgram(
            "bash -c " + shellQuoted(std::string(batch).append(through).append(" ").append(file)));
        EXPECT_EQ(run.err, "") << through;
        EXPECT_EQ(run.out, direct.out) << through;
    }
    // The writer gives up after a while, so that a run that never opens the pipe ends too.
    const std::string writer =
        "timeout 20 sh -c " + shellQuoted("cat " + shellQuoted(net) + " > " + shellQuoted(fifo));
    // The writer runs in the background so that the program can open the fifo as its reader; wait
    // keeps the shell alive until the writer has finished.
    const ProgramRun named =
        runProgram("bash -c " +
                   shellQuoted(writer + " & " + batch + shellQuoted(fifo) + " " + file + "; wait"));
    EXPECT_EQ(named.err, "");
    EXPECT_EQ(named.out, direct.out);

    const std::string dir = folder.path().string();
    const std::string missing = folder.file("none.txt");
    // The device message quotes the name and comes first, while the folder and missing-file
    // messages start with the name; the test fixes both forms exactly.
    for (const auto& [name, message] : std::vector<std::pair<std::string, std::string>>{
             {"/dev/zero",
              "Cannot read \"/dev/zero\": it is a device, not a regular file or a pipe"},
             {dir, dir + ": is a folder"},
             {missing, missing + ": no such file"}}) {
        // Each refusal ends with status 1 and nothing on standard output, so nothing is trained or
        // estimated from a name that cannot be read.
        const ProgramRun refused = runBatch("--network " + shellQuoted(name) + " " + file);
        EXPECT_EQ(refused.status, 1) << name;
        EXPECT_EQ(refused.err, message + "\n");
        EXPECT_EQ(refused.out, "");
    }
}

// Under the same seed, --learning-rate 0.3 with --momentum 0.0 prints what no flags print, so
// those values act as the defaults; a different pair changes the output, and a momentum of 1 is
// refused.
TEST(TreloBatchNetwork, LearningRateAndMomentum)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    const ProgramRun usual = runBatch("--seed 3 " + file);
    ASSERT_EQ(usual.status, 0);
    EXPECT_EQ(runBatch("--seed 3 --learning-rate 0.3 --momentum 0.0 " + file).out, usual.out);
    const ProgramRun faster = runBatch("--seed 3 --learning-rate 0.6 --momentum 0.9 " + file);
    EXPECT_EQ(faster.status, 0);
    EXPECT_NE(faster.out, usual.out);

    // Momentum must lie in [0, 1), so 1 itself is refused, with status 1 for a bad value rather
    // than status 2 for a usage error.
    const ProgramRun refused = runBatch("--seed 3 --momentum 1 " + file);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Momentum \"1\" must be a number from 0 up to but not including 1\n");
    EXPECT_EQ(refused.out, "");
}

// --init chooses the draw of a fresh run; the network file keeps the choice, and a condition
// file without one draws as --init classic does.
TEST(TreloBatchNetwork, InitialWeightsChoice)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    const ProgramRun usual = runBatch("--seed 3 " + file);
    ASSERT_EQ(usual.status, 0);
    EXPECT_EQ(runBatch("--seed 3 --init classic " + file).out, usual.out);
    const std::string net = shellQuoted(folder.file("net.txt"));
    // Only the scaled run saves a network, so the saved file must carry that choice for any later
    // run that opens it.
    const ProgramRun scaled = runBatch("--seed 3 --init scaled --save-network " + net + " " + file);
    ASSERT_EQ(scaled.status, 0) << scaled.err;
    EXPECT_NE(scaled.out, usual.out);
    const std::vector<std::string> lines = readTextFileLines(folder.file("net.txt"));
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "TreloNetwork,3");
    EXPECT_EQ(lines[13], "InitialWeights,scaled");
    // The opening run gives no --init yet matches the scaled output, so the choice was taken from
    // the file.
    EXPECT_EQ(runBatch("--network " + net + " " + file).out, scaled.out);
    // Line 8 of the condition file says it too.
    const std::string scaledFile = folder.write("s.txt", [] {
        std::vector<std::string> changed = Conditions;
        changed[7] = "Samples,InitialWeights,scaled";
        return changed;
    }());
    EXPECT_EQ(runBatch("--seed 3 " + scaledFile).out, scaled.out);
    // --init on the command line overrides the condition file: classic brings back the default
    // output.
    EXPECT_EQ(runBatch("--seed 3 --init classic " + scaledFile).out, usual.out);
}

// Each case must end with status 2 and an error that starts with "trelo-batch: ", the reason and
// then the usage text; only this prefix is checked.
TEST(TreloBatchNetwork, UsageErrors)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    // n.txt is never created, so these cases show that the arguments are refused before any
    // network file is read.
    const std::string beside = "--network estimates without training: no --extend, "
                               "--learning-rate, --momentum, --check-per-pass, --init or "
                               "--save-network beside it";
    for (const auto& [arguments, reason] : std::vector<std::pair<std::string, std::string>>{
             {"--learning-rate", "--learning-rate needs a value"},
             {"--momentum 0.5 --momentum 0.6 " + file, "--momentum given twice"},
             {"--network n.txt --extend 1 " + file, beside},
             {"--network n.txt --momentum 0.5 " + file, beside},
             {"--network n.txt --check-per-pass " + file, beside},
             {"--network n.txt --save-network m.txt " + file, beside},
             {"--network n.txt --init scaled " + file, beside},
             {"--init zero " + file, "bad --init choice 'zero': classic or scaled"},
             {"--network n.txt", "no condition file given"},
         }) {
        const ProgramRun run = runBatch(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.err.starts_with("trelo-batch: " + reason + "\nusage: trelo-batch"))
            << run.err;
    }
}

}  // namespace

}  // namespace trelo
