#include "zolva/windows/DisplayHandlers.h"

#include <algorithm>
#include <vector>

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

namespace {

constexpr const char* SampleFileName = "ZolvaInput.txt";

bool isYes(const std::string& text)
{
    return lowerAscii(text) == "yes";
}

// The lines of a problem file, each read as comma text; lines and fields count from 1.
class ProblemLines {
public:
    explicit ProblemLines(const std::string& name) : lines_(readTextFileLines(name)) {}

    std::string field(int line, int index) const
    {
        if (line < 1 || line > static_cast<int>(lines_.size()))
            throw outOfBounds(line - 1);
        const std::vector<std::string> items = splitCommaText(lines_[line - 1]);
        if (index < 1 || index > static_cast<int>(items.size()))
            throw outOfBounds(index - 1);
        return items[index - 1];
    }

private:
    static ListIndexError outOfBounds(int index)
    {
        return ListIndexError("List index out of bounds (" + std::to_string(index) + ")");
    }

    std::vector<std::string> lines_;
};

// Reads a constraint's switch line at `line` and, after "yes", its formula line. Returns the
// line after what it read.
int loadConstraint(const ProblemLines& lines, int line, CheckBox& box, Field& formula,
                   Field& rightHand)
{
    if (isYes(lines.field(line, 2))) {
        box.setChecked(true);
        formula.setText(lines.field(line + 1, 2));
        rightHand.setText(lines.field(line + 1, 3));
        return line + 2;
    }
    box.setChecked(false);
    formula.setText("");
    rightHand.setText("");
    return line + 1;
}

}  // namespace

DisplayHandlers::DisplayHandlers(const DisplayElements& elements, Random& random)
    : elements_(elements), engine_(elements, random,
                                   [this](int count, Extended bestVal, const TUkwValues& values,
                                          const UnknownsList& unknowns) {
                                       DisplaySols(count, bestVal, values, unknowns);
                                   })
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
        elements_.RGCnstMthd.setItemIndex(-1);
        for (Field* field : {&elements_.EditNofUkw, &elements_.EditNofGen, &elements_.EditNofPop,
                             &elements_.EditMaxItr, &elements_.EditPrbMut, &elements_.EditPrbCrs})
            field->setText("");
        for (int row = 0; row < 5; ++row) {
            elements_.EditMaxVal[row]->setText("");
            elements_.EditMinVal[row]->setText("");
        }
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
    runHandler(elements_.dialogs, [&] { loadProblem(name); });
}

void DisplayHandlers::FunctnCnfrm(UnknownsList& unknowns)
{
    unknowns = unknownsOf(elements_.EditFunctEqn.text());
    const auto count =
        std::count_if(unknowns.begin(), unknowns.end(), [](int row) { return row != 0; });
    elements_.EditNofUkw.setText(intToText(static_cast<int>(count)));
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
    if (elements_.EditNofPop.text().empty()) {
        elements_.dialogs.showMessage("Check Computational Conditions");
        return;
    }
    const bool continuing = elements_.CBContinue.checked();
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
    engine_.ExecutionGA(unknowns);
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

void DisplayHandlers::loadProblem(const std::string& name)
{
    const ProblemLines lines(name);
    elements_.EditFunctEqn.setText(lines.field(1, 2));
    UnknownsList unknowns{};
    FunctnCnfrm(unknowns);
    const std::array<Field*, 5> conditionFields{&elements_.EditNofPop, &elements_.EditNofGen,
                                                &elements_.EditMaxItr, &elements_.EditPrbCrs,
                                                &elements_.EditPrbMut};
    for (int j = 0; j < 5; ++j)
        conditionFields[j]->setText(lines.field(2 + j, 2));
    const int count = textToInt(elements_.EditNofUkw.text());
    for (int row = 0; row < 5; ++row) {
        elements_.EditMaxVal[row]->setText("");
        elements_.EditMinVal[row]->setText("");
    }
    for (int j = 1; j <= count; ++j) {
        const int row = unknowns[j - 1];
        elements_.EditMaxVal[row - 1]->setText(lines.field(6 + j, 2));
        elements_.EditMinVal[row - 1]->setText(lines.field(6 + j, 3));
    }
    const int next = loadConstraint(lines, 7 + count, elements_.CBCnstrnt1, elements_.EditCnst1Eqn,
                                    elements_.EditCnst1RHV);
    loadConstraint(lines, next, elements_.CBCnstrnt2, elements_.EditCnst2Eqn,
                   elements_.EditCnst2RHV);
}

}  // namespace zolva
