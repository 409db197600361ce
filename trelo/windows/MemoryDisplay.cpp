#include "trelo/windows/MemoryDisplay.h"

namespace trelo {

MemoryDisplay::MemoryDisplay()
{
    MemoLoadData.setLines({""});
    MemoResults.setLines({""});
    Fitting1.setEnabled(false);
    engine = std::make_unique<TEngine>(elements().engine(), random);
    handlers = std::make_unique<DisplayHandlers>(elements(), *engine);
    CheckBox1.onClick = [this] { handlers->fixHiddenNode(); };
}

DisplayElements MemoryDisplay::elements()
{
    return {EditNofIpNd, EditNofHdNd, EditNofOpNd,   EditThrshld, EditTolranc, EditMaxIter,
            EditNofData, EditNofEstm, EditErrorNorm, EditLbIter,  EditCoefSgm, EditRlxParm,
            EditAccParm, EditIterInc, CheckBox1,     CheckBox2,   CBPerPass,   MemoLoadData,
            MemoResults, Gauge1,      Fitting1,      dialogs,     Curve};
}

}  // namespace trelo
