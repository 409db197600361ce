#include "trelo/handlers/FileHandlers.h"

#include <vector>

#include "platform/CommaText.h"
#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/handlers/ConditionFileWriter.h"
#include "trelo/handlers/ConditionLines.h"
#include "trelo/handlers/FieldCaptions.h"
#include "trelo/handlers/LearningRates.h"

namespace trelo {

namespace {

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

// Every line ends with CR LF, so that a last empty line reads back too.
void writeLines(const std::string& fileName, const std::vector<std::string>& lines)
{
    writeTextFile(fileName, joinLines(lines) + "\r\n");
}

}  // namespace

void FileHandlers::allClear()
{
    DisplayElements& w = s_.window;
    s_.trained = false;
    s_.networkFile.clear();
    s_.fieldsFromFile.clear();
    s_.graphOutputColumn.reset();
    s_.forgetImport();
    w.EditNofIpNd.setEnabled(true);
    w.EditNofHdNd.setEnabled(true);
    w.EditNofOpNd.setEnabled(true);
    for (Field* field :
         {&w.EditNofIpNd, &w.EditNofHdNd, &w.EditNofOpNd, &w.EditMaxIter, &w.EditCoefSgm,
          &w.EditThrshld, &w.EditTolranc, &w.EditNofData, &w.EditNofEstm})
        field->setText("0");
    w.EditRlxParm.setText(DefaultLearningRate);
    w.EditAccParm.setText(DefaultMomentum);
    // The shape of the counts just cleared: no inputs and no hidden nodes but the bias nodes.
    s_.engine.NofIpNd = 1;
    s_.engine.NofHdNd = 1;
    s_.engine.NofOpNd = 0;
    w.CheckBox1.setChecked(false);
    w.CheckBox2.setChecked(false);
    w.CBScaledWeights.setChecked(false);
    for (Field* field : {&w.EditLbIter, &w.EditErrorNorm, &w.EditIterInc})
        field->setText("0");
    w.MemoResults.clear();
    w.Fitting1.setEnabled(false);
    w.MemoLoadData.clear();
    s_.engine.GnrtIniWght();
    s_.freshConditions = true;
    s_.baseline.capture();
}

void FileHandlers::openConditions(const std::optional<std::string>& fileName)
{
    if (!fileName)
        return;
    if (const auto problem = inputFileProblem(*fileName)) {
        s_.window.dialogs.showMessage("Cannot open \"" + *fileName + "\": " + *problem);
        return;
    }
    loadConditions(*fileName, WithAllClear::Yes);
}

void FileHandlers::loadSamples()
{
    if (!fileExists(DefaultConditionFile)) {
        s_.window.dialogs.showMessage(std::string("File not found: ") + DefaultConditionFile);
        return;
    }
    loadConditions(DefaultConditionFile, WithAllClear::Yes);
}

void FileHandlers::loadConditionsSilently(const std::string& fileName)
{
    loadConditions(fileName, WithAllClear::No, Replacing::Silently);
}

// Lines 1 to 7 hold the conditions, line 8 the settings readRates takes; from line 9 on come the
// samples, one separator line (a line of exactly one item) and the rows to estimate. The whole
// file is read and checked before the window changes, so a file that fails to load leaves it as
// it was.
void FileHandlers::loadConditions(const std::string& fileName, WithAllClear clearFirst,
                                  Replacing replacing)
{
    DisplayElements& w = s_.window;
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
        !mayReplaceWork(w.dialogs, s_.workWouldBeLost(), replaceQuestion(fileName)))
        return;
    if (clearFirst == WithAllClear::Yes)
        allClear();
    s_.forgetImport();
    s_.forgetFigures();
    w.MemoLoadData.clear();
    w.MemoResults.clear();
    s_.fieldsFromFile.clear();
    for (std::size_t n = 0; n < ConditionLines.size(); ++n) {
        ConditionLines[n].setValue(w, values[n]);
        if (const Field* field = ConditionLines[n].field ? ConditionLines[n].field(w) : nullptr)
            s_.fieldsFromFile.push_back({field, fileName, static_cast<int>(n) + 1, values[n]});
    }
    readRates(fileName, lines[ConditionLines.size()]);
    w.MemoLoadData.setLines(samples);
    w.MemoResults.setLines(rowsToEstimate);
    const int firstSample = static_cast<int>(ConditionLines.size()) + 2;
    s_.samplesFile = LinesFromFile{fileName, firstSample, w.MemoLoadData.lines()};
    s_.rowsFile = LinesFromFile{fileName, firstSample + static_cast<int>(samples.size()) + 1,
                                w.MemoResults.lines()};
    s_.freshConditions = false;
    s_.baseline.capture();
}

// Line 8's "LearningRate" and "Momentum" items are followed by the fields' texts, unchecked like
// every condition until Train. Its "InitialWeights" item followed by "scaled" ticks the box of
// weights scaled to the layer; without it the box is cleared, for weights drawn in [0, 1).
void FileHandlers::readRates(const std::string& fileName, const std::string& line)
{
    const std::vector<std::string> items = splitCommaText(line);
    const int lineNumber = static_cast<int>(ConditionLines.size()) + 1;
    bool scaled = false;
    for (std::size_t n = 0; n + 1 < items.size(); ++n) {
        Field* rateField = nullptr;
        if (items[n] == InitialWeightsLabel)
            scaled = initialWeightsNamed(items[n + 1]) == InitialWeights::Scaled;
        else if (items[n] == RateLabels[0])
            rateField = &s_.window.EditRlxParm;
        else if (items[n] == RateLabels[1])
            rateField = &s_.window.EditAccParm;
        if (rateField) {
            rateField->setText(items[n + 1]);
            s_.fieldsFromFile.push_back({rateField, fileName, lineNumber, items[n + 1]});
        }
    }
    s_.window.CBScaledWeights.setChecked(scaled);
}

void FileHandlers::saveResults(const std::optional<std::string>& fileName)
{
    if (fileName)
        writeTextFile(*fileName, joinLines(s_.window.MemoResults.lines()));
}

void FileHandlers::saveNetwork(const std::optional<std::string>& fileName)
{
    if (!fileName)
        return;
    if (!s_.trained) {
        s_.window.dialogs.showMessage("Train the network before saving it");
        return;
    }
    writeNetworkFile(*fileName, savedNetwork());
    s_.networkFile = *fileName;
}

void FileHandlers::openNetwork(const std::optional<std::string>& fileName)
{
    if (!fileName)
        return;
    if (const auto problem = inputFileProblem(*fileName)) {
        s_.window.dialogs.showMessage(*fileName + ": " + *problem);
        return;
    }
    const SavedNetwork network = readNetworkFile(*fileName);
    if (!mayReplaceWork(s_.window.dialogs, s_.workWouldBeLost(),
                        "Replace the conditions and network with " + shownFileName(*fileName) +
                            "?"))
        return;
    restore(network);
    s_.networkFile = *fileName;
}

void FileHandlers::saveConditions(const std::optional<std::string>& fileName)
{
    if (fileName)
        writeLines(*fileName, conditionFileLines(s_.window));
}

// The network as the engine holds it; the conditions as the fields show them.
SavedNetwork FileHandlers::savedNetwork() const
{
    const DisplayElements& w = s_.window;
    return {.threshold = w.EditThrshld.text(),
            .tolerance = w.EditTolranc.text(),
            .maxIter = w.EditMaxIter.text(),
            .learningRate = w.EditRlxParm.text(),
            .momentum = w.EditAccParm.text(),
            .iterationIncrement = w.EditIterInc.text(),
            .bias = w.CheckBox2.checked(),
            .network = s_.engine.network()};
}

// As after a Train: the network is ready for Estimate and for Continue training, and the input
// and output counts are locked until All Clear. Its curve starts anew.
void FileHandlers::restore(const SavedNetwork& saved)
{
    DisplayElements& w = s_.window;
    const Network& n = saved.network;
    w.EditNofIpNd.setText(intToText(n.NofIpNd - 1));
    w.EditNofHdNd.setText(intToText(n.NofHdNd - 1));
    w.EditNofOpNd.setText(intToText(n.NofOpNd));
    w.EditThrshld.setText(saved.threshold);
    w.CheckBox2.setChecked(saved.bias);
    w.CBScaledWeights.setChecked(n.Init == InitialWeights::Scaled);
    w.EditTolranc.setText(saved.tolerance);
    w.EditMaxIter.setText(saved.maxIter);
    w.EditRlxParm.setText(saved.learningRate);
    w.EditAccParm.setText(saved.momentum);
    w.EditLbIter.setText(intToText(n.Updates));
    w.EditErrorNorm.setText(errorNormText(n.LastErrNorm));
    w.EditIterInc.setText(saved.iterationIncrement);
    w.EditCoefSgm.setText("1.0");
    w.EditNofIpNd.setEnabled(false);
    w.EditNofOpNd.setEnabled(false);
    s_.fieldsFromFile.clear();  // the network file's conditions replace the condition file's
    s_.engine.setNetwork(n);
    w.Curve.startCurve();
    s_.forgetRun();  // the notes and scores of the network before
    s_.freshConditions = false;
    s_.trained = true;
    s_.baseline.capture();
}

}  // namespace trelo
