// Trelo's table reader: any text read as a table in every dialect, each column chosen by number
// and read as numbers; read again after its first line and imported whole, with missing cells
// skipped and a text output split by class. A refusal is an error text, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Random.h"
#include "trelo/table/DataColumns.h"
#include "trelo/table/DataImport.h"
#include "trelo/table/DataTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const trelo::Separator separator : {trelo::Separator::Comma, trelo::Separator::Semicolon,
                                             trelo::Separator::Tab, trelo::Separator::Blank}) {
        const trelo::TableResult result = trelo::readTable(
            text, "f.csv", trelo::Dialect{separator, separator == trelo::Separator::Semicolon});
        if (!result.ok())
            continue;
        const trelo::ColumnChoice all = trelo::chooseColumns("1", result.table);
        if (all.ok())
            static_cast<void>(trelo::numberRows(result.table, all.columns));
    }
    const trelo::TableResult detected = trelo::readTable(text, "f.csv", std::nullopt, 3);
    static_cast<void>(detected.ok());
    const trelo::TableResult skipped =
        trelo::readTable(text, "f.csv", std::nullopt, std::nullopt, 1);
    if (skipped.ok() && !skipped.table.names.empty()) {
        trelo::ImportChoice choice;
        choice.skipMissing = true;
        Random random;
        static_cast<void>(trelo::importData(skipped.table, choice, random).ok());
    }
    return 0;
}
