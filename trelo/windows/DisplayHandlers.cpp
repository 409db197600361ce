/*
 * Runs the main window's button and menu handlers, each wrapped in runHandler with the window's
 * dialogs. The handlers reset the window, load a condition file into fields and memos, and drive
 * the engine. Training calls CndtConfirm, IntlzArrays, DataConfirm and StartComput in that order,
 * and estimating calls InptConfirm then EstimateOut. trained_ links train and estimate: allClear
 * and the start of train reset it, and estimate refuses to run while it is false.
 */
#include "trelo/windows/DisplayHandlers.h"

#include <vector>

#include "platform/AsciiCase.h"
#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/TextLines.h"

namespace trelo {

namespace {

bool equalsTrue(const std::string& text)  // "true", ASCII letters in any case
{
    return lowerAscii(text) == "true";
}

// The value of a condition line: its second item.
std::string conditionValue(const std::string& line, int lineNumber)
{
    // Item 1 is the value, so "Inputs,3" gives "3". A line with fewer than two items throws,
    // naming its 1-based line.
    const std::vector<std::string> items = splitCommaText(line);
    if (items.size() < 2)
        throw ListIndexError("List index out of bounds (1): line " + std::to_string(lineNumber) +
                             " of the condition file has no value");
    return items[1];
}

}  // namespace

DisplayHandlers::DisplayHandlers(const DisplayElements& window, TEngine& engine)
    : window_(window), engine_(engine)
{}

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
        // Without a file name nothing is written.
        if (fileName)
            writeTextFile(*fileName, joinLines(window_.MemoResults.lines()));
    });
}

void DisplayHandlers::OpenFlClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        // A missing file is passed over silently here, while BtDatLoadClick reports it.
        if (!fileName || !fileExists(*fileName))
            return;
        allClear();
        loadConditions(*fileName);
    });
}

void DisplayHandlers::BtDatLoadClick()
{
    runHandler(window_.dialogs, [&] {
        if (!fileExists(DefaultConditionFile)) {
            window_.dialogs.showMessage(std::string("File not found: ") + DefaultConditionFile);
            return;
        }
        allClear();
        loadConditions(DefaultConditionFile);
    });
}

void DisplayHandlers::BtCndLoadClick(const std::string& fileName)
{
    // No allClear here, so the network state and any fields the file does not set keep their
    // values.
    runHandler(window_.dialogs, [&] { loadConditions(fileName); });
}

void DisplayHandlers::fixHiddenNode()
{
    // The hidden-node count can be edited only while CheckBox1 is unticked.
    window_.EditNofHdNd.setEnabled(!window_.CheckBox1.checked());
}

void DisplayHandlers::allClear()
{
    DisplayElements& w = window_;
    trained_ = false;
    w.EditNofIpNd.setEnabled(true);
    w.EditNofHdNd.setEnabled(true);
    w.EditNofOpNd.setEnabled(true);
    for (Field* field : {&w.EditNofIpNd, &w.EditNofHdNd, &w.EditNofOpNd, &w.EditMaxIter,
                         &w.EditCoefSgm, &w.EditRlxParm, &w.EditAccParm, &w.EditThrshld,
                         &w.EditTolranc, &w.EditNofData, &w.EditNofEstm})
        field->setText("0");
    static_cast<void>(engine_.CndtConfirm());  // counts of 0 are always accepted
    w.CheckBox1.setChecked(false);
    w.CheckBox2.setChecked(false);
    for (Field* field : {&w.EditLbIter, &w.EditErrorNorm, &w.EditIterInc})
        field->setText("0");
    w.MemoResults.clear();
    w.Fitting1.setEnabled(false);
    w.MemoLoadData.clear();
    // New initial weights are generated only after every field and box has been reset.
    engine_.GnrtIniWght();
}

// Lines 1 to 7 hold the conditions, line 8 is ignored; from line 9 on come the samples, one
// separator line (a line of exactly one item) and the rows to estimate.
void DisplayHandlers::loadConditions(const std::string& fileName)
{
    DisplayElements& w = window_;
    const std::vector<std::string> lines = readTextFileLines(fileName);
    // A short file is refused before anything is cleared, so the window keeps its contents.
    if (lines.size() < 9) {
        w.dialogs.showMessage("Invalid Conditions");
        return;
    }
    w.MemoLoadData.clear();
    w.MemoResults.clear();
    // If a line has no value, the exception stops here; earlier fields are already set and both
    // memos are already cleared.
    w.EditNofIpNd.setText(conditionValue(lines[0], 1));
    w.EditNofHdNd.setText(conditionValue(lines[1], 2));
    w.EditNofOpNd.setText(conditionValue(lines[2], 3));
    w.EditThrshld.setText(conditionValue(lines[3], 4));
    w.CheckBox2.setChecked(equalsTrue(conditionValue(lines[4], 5)));
    w.EditTolranc.setText(conditionValue(lines[5], 6));
    w.EditMaxIter.setText(conditionValue(lines[6], 7));

    std::vector<std::string> samples, rowsToEstimate;
    bool separatorSeen = false;
    for (std::size_t n = 8; n < lines.size(); ++n) {
        if (separatorSeen)
            rowsToEstimate.push_back(lines[n]);
        else if (splitCommaText(lines[n]).size() == 1)
            separatorSeen = true;
        else
            samples.push_back(lines[n]);
    }
    w.MemoLoadData.setLines(samples);
    w.MemoResults.setLines(rowsToEstimate);
}

void DisplayHandlers::train()
{
    DisplayElements& w = window_;
    // Only the exact text "0" in the inputs field stops training early.
    if (w.EditNofIpNd.text() == "0")
        return;
    trained_ = false;
    // These parameters are reset on every training, before CndtConfirm reads the conditions.
    w.EditCoefSgm.setText("1.0");
    w.EditRlxParm.setText("0.3");
    w.EditAccParm.setText("0.0");
    // A refused confirmation leaves trained_ false, so estimating stays blocked.
    if (!engine_.CndtConfirm())
        return;
    engine_.IntlzArrays();
    if (!engine_.DataConfirm())
        return;
    w.EditNofIpNd.setEnabled(false);
    w.EditNofOpNd.setEnabled(false);
    engine_.StartComput();
    // trained_ becomes true only once StartComput returns without throwing.
    trained_ = true;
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
    // The Fitting menu item is enabled only after an estimate has been made.
    w.Fitting1.setEnabled(true);
}

}  // namespace trelo
