#include "zolva/problem/ProblemFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/AsciiCase.h"
#include "platform/CommaText.h"
#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/TextLines.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

namespace {

// The labels the writer puts before the values. The reader takes no value from them; it names a
// line that is not where a file with these labels has it.
constexpr std::array<const char*, 6> HeadLabels{"Function",    "Population", "Genes",
                                                "Generations", "Crossover",  "Mutation"};

// The labels of a constraint's lines, with its number after them.
const std::string SwitchLabel = "Constraint";
const std::string FormulaLabel = "Formula";

bool isYes(const std::string& text)
{
    return lowerAscii(text) == "yes";
}

char upperLetter(int row)
{
    return upperAscii(UnknownLetters[row - 1]);
}

// The lines of a problem file, each read as comma text; lines and fields count from 1. Each line
// is read under the label the writer gives it.
class ProblemLines {
public:
    ProblemLines(const std::vector<std::string>& lines, const std::string& name)
        : name_(name), lines_(lines)
    {}

    // Field `index`, holding `what`, of `line`, which the writer labels `label` and which holds
    // `holds`. A missing line or field raises the list-index error with the file's name, the
    // line and what is missing; in a file with the writer's labels, the first line whose label
    // is not the one expected there is named instead.
    std::string field(int line, int index, const std::string& what, const std::string& label,
                      const std::string& holds)
    {
        if (expected_.size() < static_cast<std::size_t>(line))
            expected_.resize(static_cast<std::size_t>(line));
        expected_[static_cast<std::size_t>(line - 1)] = {label, holds};
        const int count = static_cast<int>(lines_.size());
        if (line > count)
            throw missing(line, what + " is missing (the file has " + std::to_string(count) +
                                    (count == 1 ? " line)" : " lines)"));
        const std::vector<std::string> items = splitCommaText(lines_[line - 1]);
        if (index > static_cast<int>(items.size()))
            throw missing(line, what + " is missing");
        return items[index - 1];
    }

    // Refuses `line` for `why`; in a file with the writer's labels, a line before it whose label
    // is not the one expected there is named instead.
    [[noreturn]] void refuse(int line, const std::string& why) const
    {
        if (const std::optional<int> k = firstMislabelled(line - 1))
            throw mislabelled(*k);
        throw ConversionError(fileLineName(name_, line) + ": " + why);
    }

private:
    std::string labelOf(int line) const
    {
        const std::vector<std::string> items = splitCommaText(lines_[line - 1]);
        return items.empty() ? std::string() : items[0];
    }

    ListIndexError mislabelled(int line) const
    {
        const auto& [label, what] = expected_[static_cast<std::size_t>(line - 1)];
        return ListIndexError(fileLineName(name_, line) + ": the " + label + " line (" + what +
                              ") is missing: this line is labelled \"" + labelOf(line) + "\"");
    }

    // In a file with the writer's labels, the first of the lines up to `last` whose label is not
    // the one expected there.
    std::optional<int> firstMislabelled(int last) const
    {
        const int read = std::min(last, static_cast<int>(lines_.size()));
        const bool labelled = read >= 1 && lowerAscii(labelOf(1)) == lowerAscii(HeadLabels[0]);
        for (int k = 1; labelled && k <= read; ++k) {
            const std::string& label = expected_[static_cast<std::size_t>(k - 1)].first;
            if (!label.empty() && lowerAscii(labelOf(k)) != lowerAscii(label))
                return k;
        }
        return std::nullopt;
    }

    ListIndexError missing(int line, const std::string& text) const
    {
        if (const std::optional<int> k = firstMislabelled(line))
            return mislabelled(*k);
        return ListIndexError(fileLineName(name_, line) + ": " + text);
    }

    const std::string& name_;
    const std::vector<std::string>& lines_;
    std::vector<std::pair<std::string, std::string>> expected_;  // label and value, by line
};

// The labels of the settings' lines.
const std::string MethodLabel = "Method";
const std::string RobustLabel = "Robust";
const std::string RefineLabel = "Refine";
const std::string SeedLabel = "Seed";
const std::string NetworkLabel = "Network";
const std::string MinimisedWord = "minimise";
const std::string MaximisedWord = "maximise";

std::string yesNo(bool on)
{
    return on ? "yes" : "no";
}

// Reads the settings' lines among `lines` from line `first` on (counted from 1); other lines are
// passed over.
RunSettings readSettings(const std::vector<std::string>& lines, int first, const std::string& name)
{
    RunSettings settings;
    for (int line = first; line <= static_cast<int>(lines.size()); ++line) {
        const std::vector<std::string> items = splitCommaText(lines[line - 1]);
        if (items.empty())
            continue;
        const std::string label = lowerAscii(items[0]);
        const auto refuse = [&](const std::string& what) {
            return ConversionError(fileLineName(name, line) + ": " + what);
        };
        const auto value = [&](const std::string& setting) {
            if (items.size() < 2)
                throw refuse("the value of " + setting + " is missing");
            return items[1];
        };
        const auto yesOrNo = [&](const std::string& setting) {
            const std::string text = value(setting);
            if (isYes(text) || lowerAscii(text) == "no")
                return isYes(text);
            std::string why = setting;
            why.append(" must be yes or no, not '").append(text).append("'");
            throw refuse(why);
        };
        if (label == lowerAscii(MethodLabel)) {
            settings.method = value(MethodLabel);
        } else if (label == lowerAscii(RobustLabel)) {
            settings.robust = yesOrNo(RobustLabel);
        } else if (label == lowerAscii(RefineLabel)) {
            settings.refine = yesOrNo(RefineLabel);
        } else if (label == lowerAscii(SeedLabel)) {
            const std::string text = value(SeedLabel);
            settings.seed = parseSeed(text);
            if (!settings.seed)
                throw refuse("'" + text + "' is not a seed (a whole number from 0 to 4294967295)");
        }
    }
    return settings;
}

// The "Network" line among `lines` from line `first` on: output, maximise or minimise, file.
std::optional<NetworkSource> readSource(const std::vector<std::string>& lines, int first,
                                        const std::string& name)
{
    for (int line = first; line <= static_cast<int>(lines.size()); ++line) {
        const std::vector<std::string> items = splitCommaText(lines[line - 1]);
        if (items.empty() || lowerAscii(items[0]) != lowerAscii(NetworkLabel))
            continue;
        const std::string goal = items.size() >= 3 ? lowerAscii(items[2]) : std::string();
        if (items.size() != 4 || (goal != MinimisedWord && goal != MaximisedWord))
            throw ConversionError(fileLineName(name, line) +
                                  ": the Network line holds the output, maximise or minimise, "
                                  "and the file");
        return NetworkSource{items[1], goal == MinimisedWord, items[3]};
    }
    return std::nullopt;
}

// Reads a constraint's switch line at `line` and, after "yes", its formula line. Returns the
// line after what it read.
int readConstraint(ProblemLines& lines, int line, int k, ConstraintText& constraint)
{
    const std::string name = "Constraint " + std::to_string(k);
    const std::string n = std::to_string(k);
    const std::string switchText = "the switch of " + name;
    const std::string word = lines.field(line, 2, switchText, SwitchLabel + n, switchText);
    if (!isYes(word) && lowerAscii(word) != "no")
        lines.refuse(line, "the switch of " + name + " must be yes or no, not '" + word + "'");
    constraint.used = isYes(word);
    if (!constraint.used)
        return line + 1;
    const std::string holds = "the formula of " + name + " and its right-hand value";
    constraint.formula =
        lines.field(line + 1, 2, "the formula of " + name, FormulaLabel + n, holds);
    constraint.rightHand =
        lines.field(line + 1, 3, "the right-hand value of " + name, FormulaLabel + n, holds);
    return line + 2;
}

// The unknowns of a list by their letters: "X", "X and Z", "X, Z and V".
std::string unknownsNamed(const UnknownsList& unknowns)
{
    const int count = unknownsCount(unknowns);
    std::string named;
    for (int j = 0; j < count; ++j)
        named += (j == 0 ? "" : j + 1 == count ? " and " : ", ") + shownLetter(unknowns[j]);
    return named;
}

// Why a bound line labelled `label`, another unknown's letter, is refused.
std::string otherUnknownsLine(const std::string& label, const std::string& letter,
                              const UnknownsList& unknowns)
{
    return "this line is labelled \"" + label + "\", but holds the bounds of " + letter +
           " (the function uses " + unknownsNamed(unknowns) + ")";
}

}  // namespace

ProblemText readProblemLines(const std::vector<std::string>& fileLines, const std::string& name)
{
    ProblemLines lines(fileLines, name);
    ProblemText p;
    const std::string function = "the function to maximise";
    p.function = lines.field(1, 2, function, HeadLabels[0], function);
    const UnknownsList unknowns = unknownsOf(p.function);
    const int count = unknownsCount(unknowns);
    const std::array<ConditionRow, 5> rows{ConditionRow::NofPop, ConditionRow::NofGen,
                                           ConditionRow::MaxItr, ConditionRow::PrbCrs,
                                           ConditionRow::PrbMut};
    for (int j = 0; j < 5; ++j)
        p.conditions[j] =
            lines.field(2 + j, 2, captionOf(rows[j]), HeadLabels[j + 1], captionOf(rows[j]));
    for (int j = 1; j <= count; ++j) {
        const int row = unknowns[j - 1];
        const std::string letter(1, upperLetter(row));
        const std::string holds = "the bounds of " + letter;
        p.upper[row - 1] = lines.field(6 + j, 2, "the upper bound of " + letter, letter, holds);
        p.lower[row - 1] = lines.field(6 + j, 3, "the lower bound of " + letter, letter, holds);
        const std::string label = lines.field(6 + j, 1, "", letter, holds);
        if (lowerAscii(label) == lowerAscii(letter))
            continue;
        // A label that is another unknown's letter says the lines are not where they belong.
        if (label.size() == 1 && unknownRow(label[0]) != 0)
            lines.refuse(6 + j, otherUnknownsLine(label, letter, unknowns));
        p.names[row - 1] = label;
    }
    const int next = readConstraint(lines, 7 + count, 1, p.constraints[0]);
    const int after = readConstraint(lines, next, 2, p.constraints[1]);
    p.settings = readSettings(fileLines, after, name);
    p.source = readSource(fileLines, after, name);
    return p;
}

ProblemTextLines problemTextLines(const ProblemText& problem)
{
    ProblemTextLines lines;
    int line = lines.conditions.back() + 1;
    for (const int row : unknownsOf(problem.function)) {
        if (row < 1 || row > 5)
            break;
        lines.bounds[static_cast<std::size_t>(row - 1)] = line++;
    }
    for (std::size_t k = 0; k < lines.constraints.size(); ++k)
        if (problem.constraints[k].used) {
            lines.constraints[k] = line + 1;
            line += 2;
        } else {
            ++line;
        }
    return lines;
}

std::string networkSourceNote(const NetworkSource& source)
{
    return "The function is a network's estimate of " + source.output +
           (source.minimised ? ", negated so that Solve minimises it," : "") + " (Trelo, " +
           source.file + ")";
}

ProblemText readProblemText(std::string_view text, const std::string& name)
{
    return readProblemLines(splitLines(text), name);
}

std::string writeProblemText(const ProblemText& p)
{
    std::vector<std::string> lines{joinCommaText({HeadLabels[0], p.function})};
    for (std::size_t j = 0; j < p.conditions.size(); ++j)
        lines.push_back(joinCommaText({HeadLabels[j + 1], p.conditions[j]}));
    for (const int row : unknownsOf(p.function)) {
        if (row == 0)
            break;
        // A name that is an unknown's letter would read as that unknown's line: the row's
        // letter stands instead.
        const std::string& name = p.names[row - 1];
        const bool letter = name.empty() || (name.size() == 1 && unknownRow(name[0]) != 0);
        lines.push_back(joinCommaText({letter ? std::string(1, upperLetter(row)) : name,
                                       p.upper[row - 1], p.lower[row - 1]}));
    }
    for (int k = 1; k <= 2; ++k) {
        const ConstraintText& c = p.constraints[k - 1];
        const std::string n = std::to_string(k);
        lines.push_back(joinCommaText({SwitchLabel + n, c.used ? "yes" : "no"}));
        if (c.used)
            lines.push_back(joinCommaText({FormulaLabel + n, c.formula, c.rightHand}));
    }
    const RunSettings& s = p.settings;
    if (s.method)
        lines.push_back(joinCommaText({MethodLabel, *s.method}));
    if (s.robust)
        lines.push_back(joinCommaText({RobustLabel, yesNo(*s.robust)}));
    if (s.refine)
        lines.push_back(joinCommaText({RefineLabel, yesNo(*s.refine)}));
    if (s.seed)
        lines.push_back(joinCommaText({SeedLabel, std::to_string(*s.seed)}));
    if (const std::optional<NetworkSource>& source = p.source)
        lines.push_back(
            joinCommaText({NetworkLabel, source->output,
                           source->minimised ? MinimisedWord : MaximisedWord, source->file}));
    return joinLines(lines) + "\r\n";
}

}  // namespace zolva
