// The main window's network and condition files: Save Network, Open Network, Save Conditions.
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/handlers/ConditionFileWriter.h"
#include "trelo/handlers/DisplayHandlers.h"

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

// The network as the engine holds it; the conditions as the fields show them.
SavedNetwork DisplayHandlers::savedNetwork() const
{
    const DisplayElements& w = window_;
    return {.threshold = w.EditThrshld.text(),
            .tolerance = w.EditTolranc.text(),
            .maxIter = w.EditMaxIter.text(),
            .learningRate = w.EditRlxParm.text(),
            .momentum = w.EditAccParm.text(),
            .iterationIncrement = w.EditIterInc.text(),
            .bias = w.CheckBox2.checked(),
            .network = engine_.network()};
}

// As after a Train: the network is ready for Estimate and for Continue training, and the input
// and output counts are locked until All Clear. Its curve starts anew.
void DisplayHandlers::restore(const SavedNetwork& saved)
{
    DisplayElements& w = window_;
    const Network& n = saved.network;
    w.EditNofIpNd.setText(intToText(n.NofIpNd - 1));
    w.EditNofHdNd.setText(intToText(n.NofHdNd - 1));
    w.EditNofOpNd.setText(intToText(n.NofOpNd));
    w.EditThrshld.setText(saved.threshold);
    w.CheckBox2.setChecked(saved.bias);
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
    engine_.setNetwork(n);
    w.Curve.startCurve();
    trained_ = true;
    baseline_.capture();
}

}  // namespace trelo
