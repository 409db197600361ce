#include "zolva/handlers/DisplayHandlers.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/Unknowns.h"
#include "zolva/handlers/ConstraintMethodTable.h"
#include "zolva/handlers/ProblemFields.h"
#include "zolva/handlers/ProblemWarnings.h"
#include "zolva/handlers/WindowProblem.h"
#include "zolva/problem/ProblemFile.h"

namespace zolva {

namespace {

constexpr const char* SampleFileName = "ZolvaInput.txt";

// The formula window's field of formula k's RPN text: the function's (0) or a constraint's.
Field& rpnField(const EquationElements& equation, int k)
{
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

}  // namespace

DisplayHandlers::DisplayHandlers(const DisplayElements& elements, Random& random,
                                 WorkBaseline::Inputs typedWork)
    : elements_(elements), engine_(random), baseline_(std::move(typedWork))
{}

void DisplayHandlers::BtSolvClick()
{
    runHandler(elements_.dialogs, [this] {
        try {
            solve();
        } catch (const FaultAfterMessages& fault) {
            // The evaluator's messages come first; the top-level handler shows the fault's own.
            for (const std::string& message : fault.messages())
                elements_.dialogs.showMessage(message);
            throw;
        }
    });
}

void DisplayHandlers::AClearClick()
{
    runHandler(elements_.dialogs, [this] {
        problem_ = Problem{};
        clearResults();
        fillFields(problemFields(elements_), ProblemText{});
        elements_.EditNofUkw.setText("");
        elements_.RGCnstMthd.setItemIndex(-1);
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
        if (fileName && fileExists(*fileName))
            loadProblem(*fileName);
    });
}

void DisplayHandlers::OpenFilesRt(const std::string& name)
{
    runHandler(elements_.dialogs, [&] { loadProblem(name, Replacing::Silently); });
}

void DisplayHandlers::FunctnCnfrm(UnknownsList& unknowns)
{
    unknowns = zolva::FunctnCnfrm(elements_);
}

bool DisplayHandlers::workWouldBeLost() const
{
    const auto shows = [](const Field* field) { return !field->text().empty(); };
    return baseline_.changed() || shows(&elements_.EditBestVal) ||
           std::any_of(elements_.EditSolutn.begin(), elements_.EditSolutn.end(), shows);
}

void DisplayHandlers::DisplaySols(int count, Extended bestVal, const TUkwValues& values,
                                  const UnknownsList& unknowns)
{
    shown_ = ShownResult{count, bestVal, values, unknowns};
    elements_.EditBestVal.setText(groupedNumberText(bestVal, 15, 7));
    for (int i = 0; i < count; ++i) {
        const int row = unknowns[i];
        if (row >= 1 && row <= 5)
            elements_.EditSolutn[row - 1]->setText(groupedNumberText(values[i], 12, 5));
    }
}

void DisplayHandlers::solve()
{
    report_.reset();
    if (elements_.EditNofPop.text().empty()) {
        elements_.dialogs.showMessage("Check Computational Conditions");
        return;
    }
    if (functionIsEmpty(elements_)) {
        elements_.dialogs.showMessage(NoFunctionMessage);
        return;
    }
    if (const std::vector<int> unapplied = unappliedConstraints(elements_);
        !unapplied.empty() && !applyNoMethod_) {
        elements_.dialogs.showMessage(constraintsSubject(unapplied) +
                                      " in use, but no constraint method is chosen: choose one "
                                      "to apply the constraints, or untick Use Constraint.");
        return;
    }
    const bool continuing = elements_.CBContinue.checked();
    if (!continuing)
        clearResults();
    problem_ = Problem{};
    const std::optional<Problem> problem = readWindowProblem(elements_);
    if (!problem)
        return;
    problem_ = *problem;
    if (continuing) {
        if (const std::optional<std::string> refusal = engine_.ContinueRefusal(problem_)) {
            elements_.dialogs.showMessage(*refusal);
            return;
        }
        clearResults();
    }
    showFormulas(problem_, elements_.Equation);
    try {
        report_ = engine_.ExecutionGA(problem_, runCallbacks());
    } catch (const PlatformError&) {
        rethrowWithPlace(runFormulas(problem_));
    }
    for (const std::string& message : report_->messages)
        elements_.dialogs.showMessage(
            message == FormulaWarning
                ? placedMessage(message, FaultKind::Flagged, runFormulas(problem_))
                : message);
    if (history_)
        addHistoryRow(*report_);
}

RunCallbacks DisplayHandlers::runCallbacks()
{
    return {
        [this](int k, const std::string& rpnText) {
            rpnField(elements_.Equation, k).setText(rpnText);
        },
        [this](const RunProgress& progress) {
            Gauge& gauge = elements_.Gauge1;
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

void DisplayHandlers::addHistoryRow(const RunReport& report)
{
    const RunConditions& c = problem_.conditions;
    HistoryRow row;
    row.method = itemOfMethod(problem_.method);
    row.population = c.NofPop;
    row.genes = c.NofGen;
    row.generations = report.generations;
    row.seed = report.seed;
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
    history_->add(std::move(row));
}

// Empties the result fields and the formula window.
void DisplayHandlers::clearResults()
{
    shown_.reset();
    for (Field* field : elements_.EditSolutn)
        field->setText("");
    elements_.EditBestVal.setText("");
    const EquationElements& equation = elements_.Equation;
    for (Field* field : {&equation.EditFunctEqn, &equation.EditFunctRPN, &equation.EditCnst1Eqn,
                         &equation.EditCnst1RPN, &equation.EditCnst1RHV, &equation.EditCnst2Eqn,
                         &equation.EditCnst2RPN, &equation.EditCnst2RHV})
        field->setText("");
}

void DisplayHandlers::loadProblem(const std::string& name, Replacing replacing)
{
    const ProblemText p = readProblemLines(readTextFileLines(name), name);
    if (replacing == Replacing::AfterAsking &&
        !mayReplaceWork(elements_.dialogs, workWouldBeLost(),
                        "Replace the problem and the result with " + shownFileName(name) + "?"))
        return;
    fillFields(problemFields(elements_), p);
    UnknownsList unknowns{};
    FunctnCnfrm(unknowns);
    baseline_.capture();
}

ProblemText DisplayHandlers::problemText() const
{
    return problemTexts(problemFields(elements_));
}

void DisplayHandlers::SavePrbClick(const std::optional<std::string>& fileName)
{
    runHandler(elements_.dialogs, [&] {
        if (fileName)
            writeTextFile(*fileName, writeProblemText(problemText()));
    });
}

}  // namespace zolva
