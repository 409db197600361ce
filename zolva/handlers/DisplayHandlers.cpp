/*
 * Handles the main window's commands: solving, clearing, loading a problem from a file or a
 * history row, and saving. Each click handler wraps its work in runHandler with the window's
 * dialogs. solve checks the window, settles the seed, reads the problem, and runs the engine with
 * callbacks that write RPN texts, progress and results back into the window; it then shows the
 * messages and notes and adds a history row. Every load goes through showProblem, which fills the
 * fields, resets the run and captures the baseline that workWouldBeLost compares against. The
 * members problem_, loaded_, places_, shown_, runSeed_ and report_ carry state between these
 * calls.
 */
#include "zolva/handlers/DisplayHandlers.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/Blanks.h"
#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/Unknowns.h"
#include "zolva/handlers/ConstraintMethodTable.h"
#include "zolva/handlers/ProblemFields.h"
#include "zolva/handlers/ProblemWarnings.h"
#include "zolva/handlers/WindowProblem.h"
#include "zolva/problem/ProblemFile.h"

namespace zolva {

namespace {

// Load File reads this fixed name, relative to the current directory, with no dialog.
constexpr const char* SampleFileName = "ZolvaInput.txt";

// The formula window's field of formula k's RPN text: the function's (0) or a constraint's.
Field& rpnField(const EquationElements& equation, int k)
{
    // k follows the run's formula numbering, 0 for the function and 1 and 2 for the constraints,
    // so it must be 0, 1 or 2.
    const std::array<Field*, 3> fields{&equation.EditFunctRPN, &equation.EditCnst1RPN,
                                       &equation.EditCnst2RPN};
    return *fields[static_cast<std::size_t>(k)];
}

// The formula window gets the formulas and right-hand values of a run, whether or not the
// constraints are in use; the RPN texts follow as the run compiles them.
void showFormulas(const Problem& problem, const EquationElements& equation)
{
    const std::array<ConstraintText, 2>& k = problem.constraints;
    equation.EditFunctEqn.setText(problem.function);
    equation.EditCnst1Eqn.setText(k[0].formula);
    equation.EditCnst2Eqn.setText(k[1].formula);
    equation.EditCnst1RHV.setText(k[0].rightHand);
    equation.EditCnst2RHV.setText(k[1].rightHand);
}

// Why the Seed field's text is no seed.
std::string seedRefusal(const std::string& text)
{
    // The range stated is that of std::uint32_t, the type parseSeed yields.
    return std::string(SeedCaption) + ": '" + text +
           "' is not a seed: write a whole number from 0 to 4294967295, or leave the field empty "
           "for a seed from the clock.";
}

// The refusal of a problem with a text longer than the window's fields hold (a field would cut
// it), naming the first such text; none when every text fits.
std::optional<std::string> tooLongRefusal(const ProblemText& p, const std::string& name)
{
    // The texts as messages name them; the function, first, stands on line 1.
    std::vector<std::pair<std::string, const std::string*>> texts{{"the function", &p.function}};
    // Messages number the constraints 1 and 2, while the array holds them at 0 and 1.
    for (int k = 1; k <= 2; ++k) {
        const ConstraintText& c = p.constraints[static_cast<std::size_t>(k - 1)];
        texts.emplace_back("the formula of Constraint " + std::to_string(k), &c.formula);
        texts.emplace_back("the right-hand value of Constraint " + std::to_string(k), &c.rightHand);
    }
    // Max comes before Min in each row, so when both are too long the Max field is the one named.
    for (std::size_t row = 0; row < p.upper.size(); ++row) {
        texts.emplace_back("Max " + shownLetter(static_cast<int>(row) + 1), &p.upper[row]);
        texts.emplace_back("Min " + shownLetter(static_cast<int>(row) + 1), &p.lower[row]);
    }
    for (std::size_t j = 0; j < p.conditions.size(); ++j)
        texts.emplace_back(captionOf(static_cast<ConditionRow>(j)), &p.conditions[j]);
    // find_if keeps the list's order, so the text named is the first too-long one in the order:
    // function, constraints, bounds, conditions.
    const auto tooLong = std::find_if(texts.begin(), texts.end(), [](const auto& named) {
        return named.second->size() > FunctionLengthLimit;
    });
    if (tooLong == texts.end())
        return std::nullopt;
    const auto grouped = [](std::size_t n) {
        return groupedNumberText(static_cast<Extended>(n), 12, 0);
    };
    // Only the function has a known line (1), so only it gets a file-and-line name; any other text
    // names just the file.
    return (tooLong == texts.begin() ? fileLineName(name, 1) : shownFileName(name)) + ": " +
           tooLong->first + " has " + grouped(tooLong->second->size()) +
           " characters; the window's fields hold at most " + grouped(FunctionLengthLimit) +
           ", so nothing is loaded";
}

}  // namespace

DisplayHandlers::DisplayHandlers(const DisplayElements& elements, Random& random,
                                 WorkBaseline::Inputs typedWork)
    : elements_(elements), random_(random), engine_(random), baseline_(std::move(typedWork))
{}

void DisplayHandlers::BtSolvClick()
{
    // FaultAfterMessages carries the evaluator's messages; they are shown here, then the same
    // exception goes on to runHandler.
    runHandler(elements_.dialogs, [this] {
        try {
            solve();
        } catch (const FaultAfterMessages& fault) {
            // The evaluator's messages come first; the top-level handler shows the fault's own.
            for (const std::string& message : fault.messages())
                elements_.dialogs.showMessage(message);
            // A bare throw rethrows the caught object itself, so the outer handler still sees a
            // FaultAfterMessages.
            throw;
        }
    });
}

void DisplayHandlers::AClearClick()
{
    runHandler(elements_.dialogs, [this] {
        problem_ = Problem{};
        clearRun();
        fillFields(problemFields(elements_), ProblemText{});
        loaded_ = {};
        places_.clear();
        elements_.EditNofUkw.setText("");
        // -1 leaves no constraint method chosen; methodOfItem reads it as None.
        elements_.RGCnstMthd.setItemIndex(-1);
        for (CheckBox* option : {&elements_.CBContinue, &elements_.CBRefine, &elements_.CBRobust})
            option->setChecked(false);
        elements_.EditSeed.setText("");
        // Captured last, after every field is emptied, so workWouldBeLost is false right after
        // clearing.
        baseline_.capture();
    });
}

void DisplayHandlers::LoadFlClick()
{
    runHandler(elements_.dialogs, [this] {
        if (fileExists(SampleFileName))
            loadProblem(SampleFileName);
        else
            elements_.dialogs.showMessage(std::string(SampleFileName) +
                                          " was not found in the current directory.");
    });
}

void DisplayHandlers::OpenFlClick(const std::optional<std::string>& fileName)
{
    runHandler(elements_.dialogs, [&] {
        // With no name there is nothing to open and no message.
        if (!fileName)
            return;
        // inputFileProblem gives a reason when the file cannot be opened; an empty result lets the
        // load go on.
        if (const auto problem = inputFileProblem(*fileName)) {
            elements_.dialogs.showMessage("Cannot open \"" + *fileName + "\": " + *problem);
            return;
        }
        loadProblem(*fileName);
    });
}

void DisplayHandlers::OpenFilesRt(const std::string& name)
{
    // Silently skips the question about losing work, which loadProblem asks only for AfterAsking.
    runHandler(elements_.dialogs, [&] { loadProblem(name, Replacing::Silently); });
}

void DisplayHandlers::FunctnCnfrm(UnknownsList& unknowns)
{
    // The qualified name calls the free function of the same name, not this member again.
    unknowns = zolva::FunctnCnfrm(elements_);
}

bool DisplayHandlers::workWouldBeLost() const
{
    // Work is at risk when the fields differ from the baseline or any result field shows text.
    const auto shows = [](const Field* field) { return !field->text().empty(); };
    return baseline_.changed() || shows(&elements_.EditBestVal) ||
           std::any_of(elements_.EditSolutn.begin(), elements_.EditSolutn.end(), shows);
}

void DisplayHandlers::DisplaySols(int count, Extended bestVal, const TUkwValues& values,
                                  const UnknownsList& unknowns)
{
    // The unrounded values are kept in shown_, so shownResultText can give them exactly while the
    // fields show grouped, rounded text.
    shown_ = ShownResult{count, bestVal, values, unknowns};
    elements_.EditBestVal.setText(groupedNumberText(bestVal, 15, 7));
    // Entry i of values belongs to row unknowns[i]; a row outside 1 to 5, such as an unused
    // entry's 0, writes nothing.
    for (int i = 0; i < count; ++i) {
        const int row = unknowns[i];
        if (row >= 1 && row <= 5)
            elements_.EditSolutn[row - 1]->setText(groupedNumberText(values[i], 12, 5));
    }
}

std::string DisplayHandlers::shownResultText() const
{
    if (!shown_)
        return "";
    // For example, with unknowns {1, 3} the text is a Value line followed by an X line and a Z
    // line.
    std::string text = "Value=" + exactText(shown_->value);
    for (int i = 0; i < shown_->count; ++i) {
        const int row = shown_->unknowns[i];
        if (row >= 1 && row <= 5)
            text += std::string("\n") + upperAscii(UnknownLetters[row - 1]) + "=" +
                    exactText(shown_->values[i]);
    }
    return text;
}

void DisplayHandlers::solve()
{
    // The old report is dropped first, so an early return leaves none behind.
    report_.reset();
    if (elements_.EditNofPop.text().empty()) {
        elements_.dialogs.showMessage("Check Computational Conditions");
        return;
    }
    if (functionIsEmpty(elements_)) {
        elements_.dialogs.showMessage(NoFunctionMessage);
        return;
    }
    // applyNoMethod_ lets ticked constraints run with no method; without it, such a run is
    // refused.
    if (const std::vector<int> unapplied = unappliedConstraints(elements_);
        !unapplied.empty() && !applyNoMethod_) {
        elements_.dialogs.showMessage(constraintsSubject(unapplied) +
                                      " in use, but no constraint method is chosen: choose one "
                                      "to apply the constraints, or untick Use Constraint.");
        return;
    }
    // Only a fresh run settles the seed and clears results here; a continued run keeps its shown
    // result until the engine accepts the continuation.
    const bool continuing = elements_.CBContinue.checked();
    std::optional<std::uint32_t> seed;  // a continued run draws on from where it stopped
    if (!continuing) {
        // An empty outer value means the seed text was refused and a message was shown; an empty
        // inner value means a seed from the clock.
        const std::optional<std::optional<std::uint32_t>> fixed = fixedSeed();
        if (!fixed)
            return;
        seed = *fixed;
        clearResults();
    }
    // Reset first, so a failed read leaves no stale problem behind.
    problem_ = Problem{};
    const std::optional<Problem> problem = readWindowProblem(elements_, places_);
    if (!problem)
        return;
    problem_ = *problem;
    if (continuing) {
        // Results are cleared only after this check passes, so a refused continuation keeps the
        // shown result.
        if (const std::optional<std::string> refusal = engine_.ContinueRefusal(problem_)) {
            elements_.dialogs.showMessage(*refusal);
            return;
        }
        clearResults();
    }
    showFormulas(problem_, elements_.Equation);
    // The history row keeps the fields as they stand at the start of the run, together with the
    // window's settings.
    ProblemText solved = fieldsProblem();
    solved.settings = windowSettings();
    random_.fixNextReseed(seed);
    try {
        report_ = engine_.ExecutionGA(problem_, runCallbacks());
        runShown_ = true;
    } catch (const PlatformError&) {
        rethrowWithPlace(runFormulas(problem_));
    }
    // The seed used is written back and remembered. fixedSeed reads this same text as no fixed
    // seed, so if a clock seed gave 12345 and the field still shows 12345, the next fresh run
    // takes a new seed from the clock.
    runSeed_ = intToText(report_->seed);
    elements_.EditSeed.setText(*runSeed_);
    for (const std::string& message : placedMessages(report_->messages, runFormulas(problem_)))
        elements_.dialogs.showMessage(message);
    std::string notes;
    // Notes are joined with single spaces, so {"a", "b"} gives "a b".
    for (const std::string& note : report_->notes)
        notes += (notes.empty() ? "" : " ") + note;
    elements_.LabelNote.setText(notes);
    // Without a history, no row is kept.
    if (history_)
        addHistoryRow(*report_, std::move(solved));
}

std::optional<std::optional<std::uint32_t>> DisplayHandlers::fixedSeed()
{
    const std::string text(trimmed(elements_.EditSeed.text()));
    if (text.empty() || text == runSeed_)
        return std::optional<std::uint32_t>{};
    if (const std::optional<std::uint32_t> seed = parseSeed(text))
        return seed;
    elements_.dialogs.showMessage(seedRefusal(text));
    return std::nullopt;
}

RunCallbacks DisplayHandlers::runCallbacks()
{
    // The callbacks are, in order: formula k's RPN text, progress, the escape check, and a result
    // to show.
    return {
        [this](int k, const std::string& rpnText) {
            rpnField(elements_.Equation, k).setText(rpnText);
        },
        [this](const RunProgress& progress) {
            Gauge& gauge = elements_.Gauge1;
            // A phase text is shown in place of the percentage.
            if (!progress.phase.empty())
                gauge.showPhase(progress.phase);
            else if (progress.percent != gauge.position())
                gauge.setPosition(progress.percent);  // paints only a new position
        },
        [this] { return elements_.dialogs.escapePressed(); },
        [this](const RunResult& shown) {
            DisplaySols(shown.count, shown.value, shown.point, shown.unknowns);
        },
    };
}

void DisplayHandlers::addHistoryRow(const RunReport& report, ProblemText solved)
{
    const RunConditions& c = problem_.conditions;
    HistoryRow row;
    // The history stores the method as its radio item index, -1 for None.
    row.method = itemOfMethod(problem_.method);
    row.population = c.NofPop;
    row.genes = c.NofGen;
    row.generations = report.generations;
    row.seed = report.seed;
    // Result values are stored by unknown row; a row that no unknown uses keeps its default.
    if (const std::optional<RunResult>& shown = report.result) {
        HistoryResult result{shown->value, {}};
        for (int i = 0; i < shown->count; ++i) {
            const int r = shown->unknowns[i];
            if (r >= 1 && r <= 5)
                result.rows[r - 1] = shown->point[i];
        }
        row.result = result;
    }
    row.end = report.end;
    row.lastGeneration = report.lastGeneration;
    row.continued = report.continued;
    row.refined = report.refined;
    row.robust = report.robust;
    row.refineEscaped = report.refineEscaped;
    // A stop counts as finding no feasible point only when the first message is exactly that
    // message.
    row.noFeasiblePoint = report.end == RunEnd::Stopped && !report.messages.empty() &&
                          report.messages.front() == NoFeasibleSolutionMessage;
    // One run from the seed with the row's generations repeats this one, continued or not.
    solved.conditions[2] = intToText(report.generations);
    solved.settings.seed = report.seed;
    row.problem = std::move(solved);
    history_->add(std::move(row));
}

void DisplayHandlers::clearRun()
{
    clearResults();
    elements_.Gauge1.setPosition(0);
    if (progress_)
        progress_->restart();
    // Forgetting runSeed_ makes fixedSeed take the seed field's text as typed again.
    runSeed_.reset();
    runShown_ = false;
}

// Empties the result fields and the formula window.
void DisplayHandlers::clearResults()
{
    shown_.reset();
    for (Field* field : elements_.EditSolutn)
        field->setText("");
    elements_.EditBestVal.setText("");
    elements_.LabelNote.setText("");
    const EquationElements& equation = elements_.Equation;
    for (Field* field : {&equation.EditFunctEqn, &equation.EditFunctRPN, &equation.EditCnst1Eqn,
                         &equation.EditCnst1RPN, &equation.EditCnst1RHV, &equation.EditCnst2Eqn,
                         &equation.EditCnst2RPN, &equation.EditCnst2RHV})
        field->setText("");
}

void DisplayHandlers::loadProblem(const std::string& name, Replacing replacing)
{
    const ProblemText p = readProblemLines(readTextFileLines(name), name);
    const std::optional<std::string>& word = p.settings.method;
    // Both checks throw before anything changes, so a bad file never triggers a question and never
    // alters the window.
    if (word && !methodOfBatchWord(*word))
        throw ConversionError(shownFileName(name) + ": the method '" + *word +
                              "' is none of penalty, discard, graded and none");
    if (const std::optional<std::string> refusal = tooLongRefusal(p, name))
        throw ConversionError(*refusal);
    // Only AfterAsking asks; declining returns with the window as it was.
    if (replacing == Replacing::AfterAsking &&
        !mayReplaceWork(elements_.dialogs, workWouldBeLost(),
                        "Replace the problem and the result with " + shownFileName(name) + "?"))
        return;
    showProblem(p);
    // The places are recorded after showProblem, because showProblem clears places_.
    places_.loaded(problemFields(elements_), p, name);
}

void DisplayHandlers::LoadHstClick(const HistoryRow& row)
{
    runHandler(elements_.dialogs, [&] {
        if (!mayReplaceWork(elements_.dialogs, workWouldBeLost(),
                            "Replace the problem and the result with the run of " + row.time + "?"))
            return;
        showProblem(row.problem);
        // Unticked so that the next Solve starts a fresh run from the loaded problem.
        elements_.CBContinue.setChecked(false);
    });
}

void DisplayHandlers::showProblem(const ProblemText& p)
{
    loaded_ = p;  // before the fields: the warning line follows their change
    places_.clear();  // a history row's texts come from no file
    fillFields(problemFields(elements_), p);
    // A setting left out leaves what the window holds; a seed left out is one from the clock.
    if (const std::optional<std::string>& word = p.settings.method)
        elements_.RGCnstMthd.setItemIndex(itemOfMethod(*methodOfBatchWord(*word)));
    if (p.settings.robust)
        elements_.CBRobust.setChecked(*p.settings.robust);
    if (p.settings.refine)
        elements_.CBRefine.setChecked(*p.settings.refine);
    elements_.EditSeed.setText(p.settings.seed ? intToText(*p.settings.seed) : "");
    clearRun();
    // The unknowns list that FunctnCnfrm fills is not used here.
    UnknownsList unknowns{};
    FunctnCnfrm(unknowns);
    // Captured after clearRun, so the loaded problem counts as unchanged work.
    baseline_.capture();
}

ProblemText DisplayHandlers::fieldsProblem() const
{
    ProblemText p = problemTexts(problemFields(elements_));
    // The loaded names and source are kept only while the function's text matches the loaded one;
    // editing the function drops them.
    if (p.function == loaded_.function) {
        p.names = loaded_.names;
        p.source = loaded_.source;
    }
    return p;
}

std::string DisplayHandlers::sourceNote() const
{
    const ProblemText p = fieldsProblem();
    if (!p.source)
        return {};
    std::string note = networkSourceNote(*p.source);
    std::string names;
    // Entry i names row i + 1; for example, names {"", "length"} add ": Y is length".
    for (std::size_t i = 0; i < p.names.size(); ++i)
        if (!p.names[i].empty())
            names += std::string(names.empty() ? ": " : ", ") + upperAscii(UnknownLetters[i]) +
                     " is " + p.names[i];
    return note + names;
}

ProblemText DisplayHandlers::problemText() const
{
    ProblemText p = fieldsProblem();
    p.settings = windowSettings();
    const std::string seed(trimmed(elements_.EditSeed.text()));
    // windowSettings leaves the seed empty when parseSeed rejects the text, so a typed but
    // unreadable seed is refused here rather than dropped from the saved problem.
    if (!seed.empty() && !p.settings.seed)
        throw ConversionError(seedRefusal(seed));
    return p;
}

RunSettings DisplayHandlers::windowSettings() const
{
    RunSettings s;
    const int item = elements_.RGCnstMthd.itemIndex();
    // An item index outside the table, -1 included, saves as the no-method word.
    s.method = item >= 0 && item < static_cast<int>(ConstraintMethodTable.size())
                   ? ConstraintMethodTable[static_cast<std::size_t>(item)].batchWord
                   : NoMethodBatchWord;
    s.robust = elements_.CBRobust.checked();
    s.refine = elements_.CBRefine.checked();
    s.seed = parseSeed(trimmed(elements_.EditSeed.text()));
    return s;
}

void DisplayHandlers::SavePrbClick(const std::optional<std::string>& fileName)
{
    runHandler(elements_.dialogs, [&] {
        // problemText may throw before writing, so a refused seed leaves no file written.
        if (fileName)
            writeTextFile(*fileName, writeProblemText(problemText()));
    });
}

}  // namespace zolva
