// Arguments of the batch runners: counts, seeds, and input files that can or cannot be read.
#include <gtest/gtest.h>

#include "platform/CommandLine.h"
#include "tests/support/TempFolder.h"

TEST(CommandLine, CountsAndSeedsAreDecimalDigitsWithinTheirLimit)
{
    EXPECT_EQ(parseCount("0", 5), 0u);
    EXPECT_EQ(parseCount("5", 5), 5u);
    EXPECT_EQ(parseCount("0005", 5), 5u);
    // Anything but plain digits is refused: signs, blanks, a decimal point, hex, a value past the
    // limit, and one too large for 64 bits.
    for (const char* bad : {"", "6", "-1", "+1", " 1", "1 ", "1.0", "0x1", "99999999999999999999"})
        EXPECT_EQ(parseCount(bad, 5), std::nullopt) << bad;

    // Seeds cover 32 bits: 4294967295 is the largest accepted, one more is refused, and leading
    // zeros may run past ten digits.
    EXPECT_EQ(parseSeed("4294967295"), 4294967295u);
    EXPECT_EQ(parseSeed("00000000000042"), 42u);
    for (const char* bad : {"4294967296", "-1", "seed", ""})
        EXPECT_EQ(parseSeed(bad), std::nullopt) << bad;
}

TEST(CommandLine, InputFilesThatCannotBeRead)
{
    const TempFolder folder;
    const std::string file = folder.write("input.txt", "text\n");
    // nullopt means the file can be read; otherwise the result is the reason the runners print.
    EXPECT_EQ(inputFileProblem(file), std::nullopt);
    EXPECT_EQ(inputFileProblem("/dev/null"), std::nullopt);  // its reader refuses it
    EXPECT_EQ(inputFileProblem(folder.file("missing.txt")), "no such file");
    EXPECT_EQ(inputFileProblem(folder.path().string()), "is a folder");
    // An empty path counts as a missing file.
    EXPECT_EQ(inputFileProblem(""), "no such file");
}

// The reader's refusals, each as the runners print them.
TEST(CommandLine, ReaderTakesValuesAndOneFile)
{
    // take returns the next argument. takeValue takes the one after a flag and refuses when none
    // follows. takeFile stores the first file and refuses a second one or an unknown option.
    ArgumentReader args({"--seed", "7", "in.txt", "--seed"});
    EXPECT_EQ(args.take(), "--seed");
    EXPECT_EQ(seedArgument(args.takeValue("--seed")), 7u);
    std::optional<std::string> file;
    ArgumentReader::takeFile(args.take(), file);
    EXPECT_EQ(file, "in.txt");
    EXPECT_EQ(args.take(), "--seed");
    EXPECT_TRUE(args.atEnd());
    EXPECT_FALSE(args.valueFollows());

    // Runs one reader call and returns the UsageError text, or "accepted" when nothing is thrown.
    const auto refusal = [](auto&& read) {
        try {
            read();
        } catch (const UsageError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    // The trailing --seed was already taken, so no value follows it.
    EXPECT_EQ(refusal([&] { args.takeValue("--seed"); }), "--seed needs a value");
    EXPECT_EQ(refusal([&] { ArgumentReader::takeFile("other.txt", file); }),
              "unexpected argument 'other.txt'");
    std::optional<std::string> none;
    EXPECT_EQ(refusal([&] { ArgumentReader::takeFile("--sede", none); }),
              "unexpected argument '--sede'");
    EXPECT_EQ(refusal([] { seedArgument("4294967296"); }), "bad seed '4294967296'");
}
