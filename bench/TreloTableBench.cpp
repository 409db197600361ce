// Reading a table of 100,000 rows and 10 columns, its cells as numbers, and a preview of it; a
// column of classes found and encoded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "platform/NumberText.h"
#include "trelo/table/DataColumns.h"
#include "trelo/table/DataTable.h"
#include "trelo/table/OutputColumns.h"

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 10;

std::string bigTable()
{
    std::string text = "c1,c2,c3,c4,c5,c6,c7,c8,c9,c10\n";
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            text += std::to_string((r * 37 + c * 11) % 1000) + "." + std::to_string(c) +
                    (c + 1 < Columns ? "," : "\n");
    return text;
}

std::vector<std::size_t> allColumns()
{
    std::vector<std::size_t> columns(Columns);
    std::iota(columns.begin(), columns.end(), std::size_t{0});
    return columns;
}

// The whole import's reading: the text split into cells, then every cell as a number.
void BM_ReadTableAndNumbers(benchmark::State& state)
{
    const std::string text = bigTable();
    for (auto _ : state) {
        const trelo::TableResult result = trelo::readTable(text, "big.csv");
        const trelo::NumberRows numbers = trelo::numberRows(result.table, allColumns());
        benchmark::DoNotOptimize(numbers.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ReadTableAndNumbers)->Unit(benchmark::kMillisecond);

// The preview of the same table as a file: 20 rows, whatever the file's size.
void BM_PreviewOfBigFile(benchmark::State& state)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "trelo-bench-big.csv").string();
    std::ofstream(path, std::ios::binary) << bigTable();
    for (auto _ : state) {
        const trelo::TableResult result = trelo::readTableFile(path, std::nullopt, 20);
        benchmark::DoNotOptimize(result.table.rows.data());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_PreviewOfBigFile)->Unit(benchmark::kMicrosecond);

// A text output of MaxClasses classes in 100,000 rows: the classes found and each row's class
// looked up, then as many labels as rows refused before any row is encoded.
void BM_ClassColumn(benchmark::State& state)
{
    const bool distinct = state.range(0) != 0;
    std::string text = "x,kind\n";
    for (int r = 0; r < Rows; ++r)
        text += std::to_string(r) + ",class" +
                std::to_string(distinct ? r : r % static_cast<int>(trelo::MaxClasses)) + "\n";
    const trelo::DataTable table = trelo::readTable(text, "classes.csv").table;
    for (auto _ : state) {
        const trelo::OutputKinds kinds = trelo::outputColumns(table, {1});
        if (kinds.ok())
            benchmark::DoNotOptimize(trelo::outputRows(table, {1}, kinds.columns).texts.data());
        benchmark::DoNotOptimize(kinds.error.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ClassColumn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
