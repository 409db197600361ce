// Zolva's problem file: the file loaded as "Open file" loads it, then a short Solve of the
// problem read (a few individuals and generations). A refusal is a message.
#include <cstddef>
#include <cstdint>

#include "fuzz/InputFile.h"
#include "fuzz/ShortRun.h"
#include "platform/Random.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zolva::MemoryDisplay w;
    Random random;
    random.setSeedSource([] { return 1u; });
    zolva::DisplayHandlers handlers(w.elements(), random, w.typedWork());
    handlers.OpenFilesRt(fuzz::inputFile(data, size));
    if (!w.dialogs.messages.empty())
        return 0;
    fuzz::capCount(w.elements().EditNofPop, 6);
    fuzz::capCount(w.elements().EditMaxItr, 3);
    handlers.BtSolvClick();
    return 0;
}
