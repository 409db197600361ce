// Trelo's network file: the file opened as "File > Open Network..." opens it, then Estimate on
// one row of inputs with the network read; a refusal is a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/InputFile.h"
#include "trelo/handlers/MemoryDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    trelo::MemoryDisplay w;
    w.handlers->OpenNetClick(fuzz::inputFile(data, size));
    if (!w.dialogs.messages.empty())
        return 0;
    std::string row = "0.5";
    for (int i = 1; i < w.engine->NofIpNd - 1; ++i)
        row += ",0.5";
    w.elements().MemoResults.setLines({row});
    w.handlers->BtRslEstmClick();
    return 0;
}
