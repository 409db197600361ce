// Trelo's condition file and its samples: the file loaded as "Open file" loads it, then Train
// (which reads the conditions and the supervised samples) and Estimate (which reads the rows to
// estimate). A refusal is a message.
#include <cstddef>
#include <cstdint>

#include "fuzz/InputFile.h"
#include "fuzz/ShortRun.h"
#include "trelo/handlers/MemoryDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    trelo::MemoryDisplay w;
    w.handlers->OpenFlClick(fuzz::inputFile(data, size));
    fuzz::capCount(w.elements().EditMaxIter, 2);
    // Networks that fit the machine are allowed, but the fuzzer's memory limit is below it.
    for (Field* count :
         {&w.elements().EditNofIpNd, &w.elements().EditNofHdNd, &w.elements().EditNofOpNd})
        fuzz::capCount(*count, 1000);
    w.handlers->BtDatTraiClick();
    w.handlers->BtRslEstmClick();
    return 0;
}
