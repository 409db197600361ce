#pragma once
// The run history: a row per run that Solve started, with what repeats it (the conditions, the
// method and the seed the run began from; `zolva-batch --seed`), how it ended and the result the
// window showed at its end, every value with all its digits. Rows as texts and as CSV for the
// history window.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zolva/engine/RunReport.h"
#include "zolva/problem/ProblemFile.h"

namespace zolva {

// A result as the main window showed it: the value and the unknowns' values by row (X = 0 ...
// V = 4), none for a row whose unknown the function does not use.
struct HistoryResult {
    Extended value = 0;
    std::array<std::optional<Extended>, 5> rows;

    bool operator==(const HistoryResult&) const = default;
};

struct HistoryRow {
    std::string time;
    int method = -1;  // RGCnstMthd's item index, -1 for none
    int population = 0;
    int genes = 0;
    // The MaxItr of one run from the seed that repeats this one: a continued run counts the
    // generations of the runs it continues.
    int generations = 0;
    std::uint32_t seed = 0;
    std::optional<HistoryResult> result;  // none when the run showed no result
    RunEnd end = RunEnd::Completed;
    int lastGeneration = 0;  // the last generation bred (in part, when the run stopped)
    bool continued = false;  // went on from the run before
    bool refined = false;  // the result is the refined best point
    bool robust = false;  // the robust search in place of the genetic algorithm (--robust)
    bool refineEscaped = false;  // Escape stopped the refinement
    bool noFeasiblePoint = false;  // stopped: the discard method found no feasible point
    // The problem as the window held it when Solve started, with the settings that repeat the
    // run: its method, options and seed, and this row's generations as Maximum Generation.
    ProblemText problem;
};

// The column heads, in the order of historyTexts.
inline constexpr std::array<const char*, 14> HistoryColumns{
    "Time", "Method", "Population", "Genes", "Generations", "Seed", "Value",
    "X",    "Y",      "Z",          "U",     "V",           "End",  "Function; constraints"};

// The texts of a row's columns.
std::vector<std::string> historyTexts(const HistoryRow& row);

// The rows as CSV lines, each ended by a line feed; with `heads`, the column heads first.
// A field that holds a blank, a comma or a double quote is quoted, inner quotes doubled.
std::string historyCsv(const std::vector<HistoryRow>& rows, bool heads);

// The local time as "2024-05-17 14:03:09".
std::string localTimeText();

class RunHistory {
public:
    using Clock = std::function<std::string()>;

    explicit RunHistory(Clock clock = localTimeText) : clock_(std::move(clock)) {}

    // Adds a row stamped with the clock's time.
    void add(HistoryRow row);
    const std::vector<HistoryRow>& rows() const { return rows_; }

private:
    Clock clock_;
    std::vector<HistoryRow> rows_;
};

}  // namespace zolva
