/*
 * Implements the main window's handlers over DisplayElements, each running under runHandler.
 * Loading reads and checks a whole problem file into a Problem through ProblemLines before any
 * field changes. Unless it replaces silently, it then asks before filling the fields. Solving
 * checks the run conditions and runs the engine, which reports each result back through
 * DisplaySols. A history row is added when a history exists. shown_ keeps the unrounded result the
 * fields display, and clearResults resets it. baseline_ holds the typed inputs as they stood after
 * All Clear or a load, which workWouldBeLost compares against.
 */
#include "zolva/windows/DisplayHandlers.h"

#include <algorithm>
#include <vector>

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

namespace {

constexpr const char* SampleFileName = "ZolvaInput.txt";

bool isYes(const std::string& text)
{
    // The test ignores case through lowerAscii; any other text, including an empty field, counts
    // as "no".
    return lowerAscii(text) == "yes";
}

// The lines of a problem file, each read as comma text; lines and fields count from 1. A missing
// line or field raises the list-index error with the file's name, the line and what is missing.
class ProblemLines {
public:
    // The whole file is read once, here; each field call then splits just the line it needs.
    explicit ProblemLines(const std::string& name) : name_(name), lines_(readTextFileLines(name)) {}

    std::string field(int line, int index, const std::string& what) const
    {
        const int count = static_cast<int>(lines_.size());
        if (line > count)
            throw missing(line, what + " is missing (the file has " + std::to_string(count) +
                                    (count == 1 ? " line)" : " lines)"));
        const std::vector<std::string> items = splitCommaText(lines_[line - 1]);
        // A bound line such as "X,10" has two fields, so asking for field 3, the lower bound,
        // raises "the lower bound of X is missing".
        if (index > static_cast<int>(items.size()))
            throw missing(line, what + " is missing");
        return items[index - 1];
    }

private:
    ListIndexError missing(int line, const std::string& text) const
    {
        return ListIndexError(fileLineName(name_, line) + ": " + text);
    }

    std::string name_;
    std::vector<std::string> lines_;
};

struct ConstraintLines {
    // For a constraint not in use, the formula and the right-hand value stay empty.
    bool used = false;
    std::string formula, rightHand;
};

// Everything a problem file sets, read and checked before any field changes.
struct Problem {
    std::string function;
    std::array<std::string, 5> conditions;  // NofPop, NofGen, MaxItr, PrbCrs, PrbMut
    UnknownsList unknowns{};
    int count = 0;
    // upper[j] and lower[j] belong to the unknown at unknowns[j], not to row j.
    std::array<std::string, 5> upper, lower;  // by slot of the unknowns list
    std::array<ConstraintLines, 2> constraints;
};

// Reads a constraint's switch line at `line` and, after "yes", its formula line. Returns the
// line after what it read.
int readConstraint(const ProblemLines& lines, int line, int k, ConstraintLines& constraint)
{
    const std::string name = "Constraint " + std::to_string(k);
    constraint.used = isYes(lines.field(line, 2, "the switch of " + name));
    if (!constraint.used)
        return line + 1;
    constraint.formula = lines.field(line + 1, 2, "the formula of " + name);
    constraint.rightHand = lines.field(line + 1, 3, "the right-hand value of " + name);
    return line + 2;
}

Problem readProblem(const std::string& name)
{
    const ProblemLines lines(name);
    Problem p;
    // Field 1 of every line is its label; the reader reads field 2 onward and never checks field
    // 1, bound lines included.
    p.function = lines.field(1, 2, "the function to maximise");
    p.unknowns = unknownsOf(p.function);
    p.count = unknownsCount(p.unknowns);
    const std::array<ConditionRow, 5> rows{ConditionRow::NofPop, ConditionRow::NofGen,
                                           ConditionRow::MaxItr, ConditionRow::PrbCrs,
                                           ConditionRow::PrbMut};
    for (int j = 0; j < 5; ++j)
        p.conditions[j] = lines.field(2 + j, 2, captionOf(rows[j]));
    for (int j = 1; j <= p.count; ++j) {
        // unknowns[j - 1] is a row counted from 1 into UnknownLetters; the arithmetic turns a
        // lowercase letter into its capital for the messages.
        const char letter = static_cast<char>(UnknownLetters[p.unknowns[j - 1] - 1] - 'a' + 'A');
        p.upper[j - 1] = lines.field(6 + j, 2, std::string("the upper bound of ") + letter);
        p.lower[j - 1] = lines.field(6 + j, 3, std::string("the lower bound of ") + letter);
    }
    const int next = readConstraint(lines, 7 + p.count, 1, p.constraints[0]);
    // The line after constraint 2 is not needed, so anything later in the file goes unread here.
    readConstraint(lines, next, 2, p.constraints[1]);
    return p;
}

void fillConstraint(const ConstraintLines& constraint, CheckBox& box, Field& formula,
                    Field& rightHand)
{
    // Filling an unused constraint writes empty texts, which wipes whatever the fields held
    // before.
    box.setChecked(constraint.used);
    formula.setText(constraint.formula);
    rightHand.setText(constraint.rightHand);
}

// The inputs whose change since the baseline means typed work: every field the user fills in,
// the check boxes and the constraint method (not the hidden count or the results).
WorkBaseline::Inputs typedInputs(const DisplayElements& e)
{
    WorkBaseline::Inputs inputs{{&e.EditFunctEqn, &e.EditCnst1Eqn, &e.EditCnst1RHV, &e.EditCnst2Eqn,
                                 &e.EditCnst2RHV, &e.EditNofPop, &e.EditNofGen, &e.EditMaxItr,
                                 &e.EditPrbCrs, &e.EditPrbMut},
                                {&e.CBCnstrnt1, &e.CBCnstrnt2, &e.CBContinue, &e.CBRefine},
                                {&e.RGCnstMthd},
                                {}};
    // The bound fields are appended row by row, upper then lower, after the listed fields.
    for (int row = 0; row < 5; ++row) {
        inputs.fields.push_back(e.EditMaxVal[row]);
        inputs.fields.push_back(e.EditMinVal[row]);
    }
    return inputs;
}

}  // namespace

DisplayHandlers::DisplayHandlers(const DisplayElements& elements, Random& random)
    : elements_(elements), random_(random),
      engine_(
          elements, random,
          [this](int count, Extended bestVal, const TUkwValues& values,
                 const UnknownsList& unknowns) { DisplaySols(count, bestVal, values, unknowns); }),
      baseline_(typedInputs(elements))
{}

void DisplayHandlers::BtSolvClick()
{
    runHandler(elements_.dialogs, [this] { solve(); });
}

void DisplayHandlers::AClearClick()
{
    runHandler(elements_.dialogs, [this] {
        engine_.SetAgainCnd();
        clearResults();
        for (Field* field :
             {&elements_.EditFunctEqn, &elements_.EditCnst1Eqn, &elements_.EditCnst1RHV,
              &elements_.EditCnst2Eqn, &elements_.EditCnst2RHV})
            field->setText("");
        elements_.CBCnstrnt1.setChecked(false);
        elements_.CBCnstrnt2.setChecked(false);
        // An index of -1 leaves no method item chosen.
        elements_.RGCnstMthd.setItemIndex(-1);
        for (Field* field : {&elements_.EditNofUkw, &elements_.EditNofGen, &elements_.EditNofPop,
                             &elements_.EditMaxItr, &elements_.EditPrbMut, &elements_.EditPrbCrs})
            field->setText("");
        for (int row = 0; row < 5; ++row) {
            elements_.EditMaxVal[row]->setText("");
            elements_.EditMinVal[row]->setText("");
        }
        // The emptied fields become the baseline, so workWouldBeLost is false until something is
        // typed or a result shows.
        baseline_.capture();
    });
}

void DisplayHandlers::LoadFlClick()
{
    runHandler(elements_.dialogs, [this] {
        // The name is relative, so it is looked up in the process's current directory.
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
        // A cancelled dialog or a file that no longer exists does nothing and shows no message,
        // unlike Load Sample.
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
    unknowns = unknownsOf(elements_.EditFunctEqn.text());
    elements_.EditNofUkw.setText(intToText(unknownsCount(unknowns)));
}

bool DisplayHandlers::workWouldBeLost() const
{
    // There is work to lose if any typed input differs from the baseline or if any result field
    // shows text.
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
        // Slot i of `values` belongs to row unknowns[i]. For example, a function using Y and V has
        // unknowns {2, 5}, so values[0] goes to EditSolutn[1] and values[1] to EditSolutn[4]; a
        // row outside 1 to 5 is skipped.
        const int row = unknowns[i];
        if (row >= 1 && row <= 5)
            elements_.EditSolutn[row - 1]->setText(groupedNumberText(values[i], 12, 5));
    }
}

void DisplayHandlers::solve()
{
    // Only the population field is checked for an empty text before the engine reads the
    // conditions.
    if (elements_.EditNofPop.text().empty()) {
        elements_.dialogs.showMessage("Check Computational Conditions");
        return;
    }
    const bool continuing = elements_.CBContinue.checked();
    // A fresh run clears at once. A continued run clears only after ContinueRefusal has passed, so
    // a refused continuation leaves the previous result showing.
    if (!continuing)
        clearResults();
    engine_.SetAgainCnd();
    UnknownsList unknowns{};
    FunctnCnfrm(unknowns);
    engine_.CndtConfirm();
    const RunConditions& c = engine_.conditions();
    for (const auto& [value, name] :
         {std::pair{c.NofPop, "Number of Population"}, std::pair{c.NofGen, "Number of Genes"},
          std::pair{c.MaxItr, "Maximum Generation"}}) {
        // The first value below 1 stops Solve before the ranges are confirmed or the engine runs.
        if (value < 1) {
            elements_.dialogs.showMessage(std::string(name) + " must be at least 1.");
            return;
        }
    }
    engine_.RangConfirm(unknowns);
    if (continuing) {
        if (const std::optional<std::string> refusal = engine_.ContinueRefusal(unknowns)) {
            elements_.dialogs.showMessage(*refusal);
            return;
        }
        clearResults();
    }
    // A continued run repeats as one run of the generations before it and its own.
    const int generations = c.MaxItr + (continuing ? engine_.lastRun()->Gen - 1 : 0);
    const std::optional<RunEnd> end = engine_.ExecutionGA(unknowns);
    // A row is added only when a history exists and the engine returned how the run ended.
    if (history_ && end)
        addHistoryRow(*end, generations, continuing);
}

void DisplayHandlers::addHistoryRow(RunEnd end, int generations, bool continued)
{
    const RunConditions& c = engine_.conditions();
    HistoryRow row;
    row.method = elements_.RGCnstMthd.itemIndex();
    row.population = c.NofPop;
    row.genes = c.NofGen;
    row.generations = generations;
    row.seed = random_.lastReseed();
    // The result is mapped to rows the same way DisplaySols maps it; without a shown result the
    // row has none.
    if (shown_) {
        HistoryResult result{shown_->value, {}};
        for (int i = 0; i < shown_->count; ++i) {
            const int r = shown_->unknowns[i];
            if (r >= 1 && r <= 5)
                result.rows[r - 1] = shown_->values[i];
        }
        row.result = result;
    }
    row.end = end;
    row.lastGeneration = engine_.lastRun()->Gen;
    row.continued = continued;
    // A row counts as refined only when it has a result, the run completed and "Refine" is
    // checked.
    row.refined = row.result && end == RunEnd::Completed && elements_.CBRefine.checked();
    history_->add(std::move(row));
}

// Empties the result fields and the formula window.
void DisplayHandlers::clearResults()
{
    shown_.reset();
    // Result fields in the formula window are emptied as well as those on the main window.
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
    // The whole file is read and checked first, so a bad file raises its error before the question
    // and before any field changes.
    const Problem p = readProblem(name);
    if (replacing == Replacing::AfterAsking &&
        !mayReplaceWork(elements_.dialogs, workWouldBeLost(),
                        "Replace the problem and the result with " + shownFileName(name) + "?"))
        return;
    elements_.EditFunctEqn.setText(p.function);
    UnknownsList unknowns{};
    // The unknowns are rebuilt from the text just set, and EditNofUkw is updated to their count.
    FunctnCnfrm(unknowns);
    const std::array<Field*, 5> conditionFields{&elements_.EditNofPop, &elements_.EditNofGen,
                                                &elements_.EditMaxItr, &elements_.EditPrbCrs,
                                                &elements_.EditPrbMut};
    for (int j = 0; j < 5; ++j)
        conditionFields[j]->setText(p.conditions[j]);
    // Every bound row is emptied first, so rows the new function does not use keep no old values.
    for (int row = 0; row < 5; ++row) {
        elements_.EditMaxVal[row]->setText("");
        elements_.EditMinVal[row]->setText("");
    }
    for (int j = 0; j < p.count; ++j) {
        const int row = p.unknowns[j];
        elements_.EditMaxVal[row - 1]->setText(p.upper[j]);
        elements_.EditMinVal[row - 1]->setText(p.lower[j]);
    }
    fillConstraint(p.constraints[0], elements_.CBCnstrnt1, elements_.EditCnst1Eqn,
                   elements_.EditCnst1RHV);
    fillConstraint(p.constraints[1], elements_.CBCnstrnt2, elements_.EditCnst2Eqn,
                   elements_.EditCnst2RHV);
    // The loaded problem becomes the baseline, so a later load or clear asks only after further
    // edits or a result.
    baseline_.capture();
}

}  // namespace zolva
