/*
 * Turns the run history's rows into the history window's column texts and CSV, and stamps each new
 * row with a time. historyCsv joins, for each row, the texts from historyTexts, which draws on
 * methodText, endText and problemText in the order of HistoryColumns. RunHistory::add takes the
 * time from the clock given at construction, localTimeText by default.
 */
#include "zolva/handlers/RunHistory.h"

#include <chrono>
#include <ctime>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "zolva/handlers/ConstraintMethodTable.h"

namespace zolva {

namespace {

std::string methodText(int index)
{
    // An index inside the table gives its caption and -1 gives NoMethodCaption; any other index
    // appears as its digits, so 9 past the table's end reads "9".
    if (index >= 0 && index < static_cast<int>(ConstraintMethodTable.size()))
        return ConstraintMethodTable[static_cast<std::size_t>(index)].caption;
    return index == -1 ? NoMethodCaption : intToText(index);
}

std::string endText(const HistoryRow& row)
{
    std::string text;
    switch (row.end) {
    case RunEnd::Completed:
        text = row.result ? "completed" : "completed without a result";
        break;
    case RunEnd::Escaped:
        text = "Escape after generation " + intToText(row.lastGeneration);
        break;
    case RunEnd::Stopped:
        text = (row.noFeasiblePoint ? "no feasible point found in generation "
                                    : "stopped by an error in generation ") +
               intToText(row.lastGeneration);
        break;
    }
    if (row.continued)
        text += ", continued";
    // Escape during refinement wins over refined, so a row with both flags set reads only ",
    // refinement stopped by Escape".
    if (row.refineEscaped)
        text += ", refinement stopped by Escape";
    else if (row.refined)
        text += ", refined";
    if (row.robust)
        text += ", robust search";
    return text;
}

// The function, then each constraint in use as "formula < value", parted by "; ".
std::string problemText(const ProblemText& problem)
{
    std::string text = problem.function;
    for (const ConstraintText& constraint : problem.constraints)
        if (constraint.used)
            text += "; " + constraint.formula + " < " + constraint.rightHand;
    return text;
}

}  // namespace

std::vector<std::string> historyTexts(const HistoryRow& row)
{
    std::vector<std::string> texts{row.time,
                                   methodText(row.method),
                                   intToText(row.population),
                                   intToText(row.genes),
                                   intToText(row.generations),
                                   intToText(row.seed),
                                   row.result ? exactText(row.result->value) : ""};
    // One text per unknown row X to V, blank when there is no result or the row holds no value, so
    // each row has the 14 texts of HistoryColumns.
    for (int r = 0; r < 5; ++r) {
        const std::optional<Extended>& value =
            row.result ? row.result->rows[r] : std::optional<Extended>{};
        texts.push_back(value ? exactText(*value) : "");
    }
    texts.push_back(endText(row));
    texts.push_back(problemText(row.problem));
    return texts;
}

std::string historyCsv(const std::vector<HistoryRow>& rows, bool heads)
{
    std::string csv;
    if (heads)
        csv +=
            joinCommaText(std::vector<std::string>(HistoryColumns.begin(), HistoryColumns.end())) +
            '\n';
    for (const HistoryRow& row : rows)
        csv += joinCommaText(historyTexts(row)) + '\n';
    return csv;
}

std::string localTimeText()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The POSIX localtime_r fills the caller's struct rather than a shared static one.
    localtime_r(&now, &local);
    char buffer[32];
    // The 19 characters of this format and the terminator fit the 32-byte buffer.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

void RunHistory::add(HistoryRow row)
{
    // Any time the caller set is replaced by the clock's.
    row.time = clock_();
    rows_.push_back(std::move(row));
}

}  // namespace zolva
