// The main window's network and condition files: Save Network, Open Network, Save Conditions.
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/windows/ConditionFileWriter.h"
#include "trelo/windows/DisplayHandlers.h"

namespace trelo {

namespace {

// Every line ends with CR LF, so that a last empty line reads back too.
void writeLines(const std::string& fileName, const std::vector<std::string>& lines)
{
    writeTextFile(fileName, joinLines(lines) + "\r\n");
}

}  // namespace

void DisplayHandlers::SaveNetClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        if (!fileName)
            return;
        if (!trained_) {
            window_.dialogs.showMessage("Train the network before saving it");
            return;
        }
        writeLines(*fileName, networkFileLines(savedNetwork()));
    });
}

void DisplayHandlers::OpenNetClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        if (!fileName)
            return;
        if (!fileExists(*fileName)) {
            window_.dialogs.showMessage(*fileName + ": no such file");
            return;
        }
        const SavedNetwork network = readNetworkFile(*fileName);
        if (!mayReplaceWork(window_.dialogs, workWouldBeLost(),
                            "Replace the conditions and network with " + shownFileName(*fileName) +
                                "?"))
            return;
        restore(network);
    });
}

void DisplayHandlers::SaveCndClick(const std::optional<std::string>& fileName)
{
    runHandler(window_.dialogs, [&] {
        if (fileName)
            writeLines(*fileName, conditionFileLines(window_));
    });
}

// The shape and tables as the engine holds them; the conditions as the fields show them.
SavedNetwork DisplayHandlers::savedNetwork() const
{
    const DisplayElements& w = window_;
    SavedNetwork n;
    n.inputs = engine_.NofIpNd - 1;
    n.hidden = engine_.NofHdNd - 1;
    n.outputs = engine_.NofOpNd;
    n.threshold = w.EditThrshld.text();
    n.bias = w.CheckBox2.checked();
    n.tolerance = w.EditTolranc.text();
    n.maxIter = w.EditMaxIter.text();
    n.learningRate = w.EditRlxParm.text();
    n.momentum = w.EditAccParm.text();
    n.iteration = w.EditLbIter.text();
    n.errorNorm = w.EditErrorNorm.text();
    n.iterationIncrement = w.EditIterInc.text();
    n.MaxX = engine_.MaxX;
    n.MinX = engine_.MinX;
    n.MaxY = engine_.MaxY;
    n.MinY = engine_.MinY;
    n.WghtIH = engine_.WghtIH;
    n.WghtHO = engine_.WghtHO;
    n.AccIH = engine_.AccIHTable;
    n.AccHO = engine_.AccHOTable;
    return n;
}

// As after a Train: the network is ready for Estimate and for Continue training, and the input
// and output counts are locked until All Clear. Its curve starts anew.
void DisplayHandlers::restore(const SavedNetwork& n)
{
    DisplayElements& w = window_;
    w.EditNofIpNd.setText(intToText(n.inputs));
    w.EditNofHdNd.setText(intToText(n.hidden));
    w.EditNofOpNd.setText(intToText(n.outputs));
    w.EditThrshld.setText(n.threshold);
    w.CheckBox2.setChecked(n.bias);
    w.EditTolranc.setText(n.tolerance);
    w.EditMaxIter.setText(n.maxIter);
    w.EditRlxParm.setText(n.learningRate);
    w.EditAccParm.setText(n.momentum);
    w.EditLbIter.setText(n.iteration);
    w.EditErrorNorm.setText(n.errorNorm);
    w.EditIterInc.setText(n.iterationIncrement);
    w.EditCoefSgm.setText("1.0");
    w.EditNofIpNd.setEnabled(false);
    w.EditNofOpNd.setEnabled(false);
    engine_.NofIpNd = n.inputs + 1;
    engine_.NofHdNd = n.hidden + 1;
    engine_.NofOpNd = n.outputs;
    engine_.MaxX = n.MaxX;
    engine_.MinX = n.MinX;
    engine_.MaxY = n.MaxY;
    engine_.MinY = n.MinY;
    engine_.WghtIH = n.WghtIH;
    engine_.WghtHO = n.WghtHO;
    engine_.AccIHTable = n.AccIH;
    engine_.AccHOTable = n.AccHO;
    w.Curve.startCurve();
    trained_ = true;
    baseline_.capture();
}

}  // namespace trelo
