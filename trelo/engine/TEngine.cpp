#include "trelo/engine/TEngine.h"

#include <string>

#include "platform/NumberText.h"

namespace trelo {

namespace {

// Converts a node-count field; a count outside 0..limit is refused with a message naming it.
bool readCount(const Field& field, const char* role, int limit, UserDialogs& dialogs,
               std::int32_t& count)
{
    const std::int32_t value = textToInt(field.text());
    if (value < 0 || value > limit) {
        dialogs.showMessage(std::string(role) + " " + intToText(value) + " is out of range 0.." +
                            intToText(limit));
        return false;
    }
    count = value;
    return true;
}

}  // namespace

TEngine::TEngine(const EngineElements& window, Random& random) : window_(window), random_(random)
{}

bool TEngine::CndtConfirm()
{
    std::int32_t inputs = 0, hidden = 0, outputs = 0;
    if (!readCount(window_.EditNofIpNd, "Number of Nodes on Input Layer", MaxInputs,
                   window_.dialogs, inputs))
        return false;
    NofIpNd = inputs + 1;
    if (!readCount(window_.EditNofHdNd, "Number of Nodes on Hidden Layer", MaxHiddenNodes,
                   window_.dialogs, hidden))
        return false;
    NofHdNd = hidden + 1;
    if (!readCount(window_.EditNofOpNd, "Number of Nodes on Output Layer", MaxOutputs,
                   window_.dialogs, outputs))
        return false;
    NofOpNd = outputs;
    return true;
}

void TEngine::IntlzArrays()
{
    for (int r = 1; r <= MaxSampleRows; ++r) {
        for (int i = 1; i <= NofIpNd; ++i)
            SupvX[r][i] = 0;
        for (int k = 1; k <= NofOpNd; ++k)
            SupvY[r][k] = 0;
    }
}

void TEngine::GnrtIniWght()
{
    random_.reseed();
    for (int i = 1; i <= NofIpNd; ++i)
        for (int j = 1; j <= NofHdNd; ++j)
            WghtIH[i][j] = random_.nextReal();
    for (int j = 1; j <= NofHdNd; ++j)
        for (int k = 1; k <= NofOpNd; ++k)
            WghtHO[j][k] = random_.nextReal();
}

Extended TEngine::biasValue() const
{
    return window_.CheckBox2.checked() ? 1.0L : 0.0L;
}

Extended TEngine::threshold() const
{
    return window_.CheckBox2.checked() ? 0.0L : textToExtended(window_.EditThrshld.text());
}

}  // namespace trelo
