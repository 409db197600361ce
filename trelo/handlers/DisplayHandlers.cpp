#include "trelo/handlers/DisplayHandlers.h"

#include <utility>
#include <vector>

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/TextLines.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/handlers/ConditionFileWriter.h"
#include "trelo/handlers/ConditionLines.h"
#include "trelo/handlers/LearningRates.h"

namespace trelo {

namespace {

// How messages name the early stop's count of measurements (its field's own label is the unit).
const char* const EarlyStopName = "Early stop measurements";

// The conditions, one ignored line, one more line.
constexpr std::size_t ConditionFileLines = ConditionLines.size() + 2;

// The value of condition line `lineNumber`: its second item.
std::string conditionValue(const DisplayElements& w, const std::string& fileName,
                           const std::string& line, int lineNumber)
{
    const std::vector<std::string> items = splitCommaText(line);
    if (items.size() < 2)
        throw ListIndexError(
            fileLineName(fileName, lineNumber) + ": the value of " +
            captionName(ConditionLines[static_cast<std::size_t>(lineNumber - 1)].caption(w)) +
            " is missing; the line holds a label, then the value");
    return items[1];
}

std::string replaceQuestion(const std::string& fileName)
{
    return "Replace the conditions, samples, results and network with " + shownFileName(fileName) +
           "?";
}

}  // namespace

DisplayHandlers::DisplayHandlers(const DisplayElements& window, TEngine& engine,
                                 WorkBaseline::Inputs typedWork)
    : window_(window), engine_(engine), baseline_(std::move(typedWork))
{}

bool DisplayHandlers::workWouldBeLost() const
{
    return baseline_.changed() || window_.EditLbIter.text() != "0";
}

void DisplayHandlers::BtCndRsetClick()
{
    runHandler(window_.dialogs, [&] { allClear(); });
}

void DisplayHandlers::BtDatTraiClick()
{
    runHandler(window_.dialogs, [&] { train(); });
}

void DisplayHandlers::BtRslEstmClick()
{
    runHandler(window_.dialogs, [&] { estimate(); });
}

void DisplayHandlers::SaveFlClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        if (fileName)
            writeTextFile(*fileName, joinLines(window_.MemoResults.lines()));
    });
}

void DisplayHandlers::OpenFlClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        if (fileName && fileExists(*fileName))
            loadConditions(*fileName, WithAllClear::Yes);
    });
}

void DisplayHandlers::BtDatLoadClick()
{
    runHandler(window_.dialogs, [&] {
        if (!fileExists(DefaultConditionFile)) {
            window_.dialogs.showMessage(std::string("File not found: ") + DefaultConditionFile);
            return;
        }
        loadConditions(DefaultConditionFile, WithAllClear::Yes);
    });
}

void DisplayHandlers::BtCndLoadClick(const std::string& fileName)
{
    runHandler(window_.dialogs,
               [&] { loadConditions(fileName, WithAllClear::No, Replacing::Silently); });
}

std::optional<int> DisplayHandlers::BtGraphClick()
{
    return std::exchange(graphOutputColumn_, std::nullopt);
}

void DisplayHandlers::fixHiddenNode()
{
    window_.EditNofHdNd.setEnabled(!window_.CheckBox1.checked());
}

void DisplayHandlers::allClear()
{
    DisplayElements& w = window_;
    trained_ = false;
    graphOutputColumn_.reset();
    forgetImport();
    w.EditNofIpNd.setEnabled(true);
    w.EditNofHdNd.setEnabled(true);
    w.EditNofOpNd.setEnabled(true);
    for (Field* field :
         {&w.EditNofIpNd, &w.EditNofHdNd, &w.EditNofOpNd, &w.EditMaxIter, &w.EditCoefSgm,
          &w.EditThrshld, &w.EditTolranc, &w.EditNofData, &w.EditNofEstm})
        field->setText("0");
    w.EditRlxParm.setText(DefaultLearningRate);
    w.EditAccParm.setText(DefaultMomentum);
    static_cast<void>(engine_.CndtConfirm());  // counts of 0 are always accepted
    w.CheckBox1.setChecked(false);
    w.CheckBox2.setChecked(false);
    for (Field* field : {&w.EditLbIter, &w.EditErrorNorm, &w.EditIterInc})
        field->setText("0");
    w.MemoResults.clear();
    w.Fitting1.setEnabled(false);
    w.MemoLoadData.clear();
    engine_.GnrtIniWght();
    baseline_.capture();
}

// Lines 1 to 7 hold the conditions, line 8 is ignored; from line 9 on come the samples, one
// separator line (a line of exactly one item) and the rows to estimate. The whole file is read
// and checked before the window changes, so a file that fails to load leaves it as it was.
void DisplayHandlers::loadConditions(const std::string& fileName, WithAllClear clearFirst,
                                     Replacing replacing)
{
    DisplayElements& w = window_;
    const std::vector<std::string> lines = readTextFileLines(fileName);
    if (lines.size() < ConditionFileLines) {
        w.dialogs.showMessage(
            "Invalid Conditions: " + shownFileName(fileName) + " has " +
            std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
            "; a condition file has at least " + std::to_string(ConditionFileLines));
        return;
    }
    std::vector<std::string> values;
    for (int n = 1; n <= static_cast<int>(ConditionLines.size()); ++n)
        values.push_back(conditionValue(w, fileName, lines[static_cast<std::size_t>(n - 1)], n));

    std::vector<std::string> samples, rowsToEstimate;
    bool separatorSeen = false;
    for (std::size_t n = ConditionLines.size() + 1; n < lines.size(); ++n) {
        if (separatorSeen)
            rowsToEstimate.push_back(lines[n]);
        else if (splitCommaText(lines[n]).size() == 1)
            separatorSeen = true;
        else
            samples.push_back(lines[n]);
    }

    if (replacing == Replacing::AfterAsking &&
        !mayReplaceWork(w.dialogs, workWouldBeLost(), replaceQuestion(fileName)))
        return;
    if (clearFirst == WithAllClear::Yes)
        allClear();
    forgetImport();
    w.MemoLoadData.clear();
    w.MemoResults.clear();
    for (std::size_t n = 0; n < ConditionLines.size(); ++n)
        ConditionLines[n].setValue(w, values[n]);
    readRates(lines[7]);
    w.MemoLoadData.setLines(samples);
    w.MemoResults.setLines(rowsToEstimate);
    const int firstSample = static_cast<int>(ConditionLines.size()) + 2;
    engine_.samplesFile = LinesFromFile{fileName, firstSample, w.MemoLoadData.lines()};
    engine_.rowsFile = LinesFromFile{fileName, firstSample + static_cast<int>(samples.size()) + 1,
                                     w.MemoResults.lines()};
    baseline_.capture();
}

void DisplayHandlers::train()
{
    DisplayElements& w = window_;
    if (const auto refusal = refuseRates(w.EditRlxParm, w.EditAccParm)) {
        w.dialogs.showMessage(*refusal);
        return;
    }
    trained_ = false;
    w.EditCoefSgm.setText("1.0");
    if (!engine_.CndtConfirm() || !trainable())
        return;
    engine_.IntlzArrays();
    if (!engine_.DataConfirm())
        return;
    if (intField(w.EditNofData) == 0) {
        w.dialogs.showMessage(captionName(w.MemoLoadData.caption()) + " holds no samples");
        return;
    }
    w.EditNofIpNd.setEnabled(false);
    w.EditNofOpNd.setEnabled(false);
    trainWithHeldOut(earlyStop());
    trained_ = true;
}

// Line 8's "LearningRate" and "Momentum" items are followed by the fields' texts, unchecked like
// every condition until Train.
void DisplayHandlers::readRates(const std::string& line)
{
    const std::vector<std::string> items = splitCommaText(line);
    for (std::size_t n = 0; n + 1 < items.size(); ++n) {
        if (items[n] == RateLabels[0])
            window_.EditRlxParm.setText(items[n + 1]);
        else if (items[n] == RateLabels[1])
            window_.EditAccParm.setText(items[n + 1]);
    }
}

void DisplayHandlers::forgetImport()
{
    known_ = {};
    columnNames_.clear();
    trainingNote_.clear();
    heldOutScores_.clear();
}

// A network needs an input and an output, and a run at least one iteration.
bool DisplayHandlers::trainable()
{
    const auto atLeastOne = [this](std::int64_t value, const std::string& caption) {
        if (value >= 1)
            return true;
        window_.dialogs.showMessage(captionName(caption) + " must be at least 1");
        return false;
    };
    return atLeastOne(engine_.NofIpNd - 1, window_.EditNofIpNd.caption()) &&
           atLeastOne(engine_.NofOpNd, window_.EditNofOpNd.caption()) &&
           atLeastOne(intField(window_.EditMaxIter), window_.EditMaxIter.caption()) &&
           (!window_.CBEarlyStop.checked() || atLeastOne(*earlyStop(), EarlyStopName));
}

std::optional<int> DisplayHandlers::earlyStop() const
{
    if (!window_.CBEarlyStop.checked())
        return std::nullopt;
    return intField(window_.EditPatience, EarlyStopName);
}

void DisplayHandlers::estimate()
{
    DisplayElements& w = window_;
    if (!trained_) {
        w.dialogs.showMessage("Train the network before estimating");
        return;
    }
    if (!engine_.InptConfirm())
        return;
    engine_.EstimateOut();
    scoreHeldOut();
    w.Fitting1.setEnabled(true);
    graphOutputColumn_ = engine_.NofIpNd;  // the inputs come first, then the outputs
}

}  // namespace trelo
