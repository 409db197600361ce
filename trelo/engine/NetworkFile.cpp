#include "trelo/engine/NetworkFile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/CommaText.h"
#include "platform/LineStream.h"
#include "platform/NumberText.h"
#include "platform/SystemFiles.h"

namespace trelo {

namespace {

// Format 2: the acceleration tables hold each weight's previous step (heavy-ball momentum).
// Format 1 held the previous gradient step; its tables are read as the previous steps. Format 3
// is format 2 with a line after IterationIncrement that names how the weights were drawn; it is
// written only for weights drawn scaled to the layer, so the files of weights drawn in [0, 1)
// stay as they were, and formats 1 and 2 read as drawn in [0, 1).
constexpr const char* FormatLabel = "TreloNetwork";
constexpr const char* FormatLine = "TreloNetwork,2";
constexpr const char* ScaledFormatLine = "TreloNetwork,3";
constexpr const char* FormatsRead[] = {"1", "2", "3"};
constexpr int RealDigits = 21;

std::string realText(Extended value)
{
    return scientificText(value, RealDigits);
}

// One labelled line of the file: the label, then the values.
std::string line(const std::string& label, const std::vector<std::string>& values)
{
    std::vector<std::string> items{label};
    items.insert(items.end(), values.begin(), values.end());
    return joinCommaText(items);
}

// "Row,n" followed by the values of a table row's columns 1..columns.
std::string tableLine(const char* label, int row, ConstRow values, int columns)
{
    std::vector<std::string> items{intToText(row)};
    for (int c = 1; c <= columns; ++c)
        items.push_back(realText(values[c]));
    return line(label, items);
}

// Walks through the file's lines as they are read, each check naming the file and the line it
// looks at.
class Reader {
public:
    explicit Reader(const std::string& fileName) : fileName_(fileName), lines_(fileName) {}

    [[noreturn]] void refuse(const std::string& problem) const
    {
        throw NetworkFileError(fileName_ + ", line " + std::to_string(at_) + ": " + problem);
    }

    // The line after the one looked at, without moving on; nullopt at the end of the file.
    const std::optional<std::string>& peek()
    {
        if (!peeked_)
            peeked_ = lines_.next();
        return *peeked_;
    }

    // Moves on to the next line; nullopt at the end of the file.
    std::optional<std::string> take()
    {
        std::optional<std::string> line = peek();
        peeked_.reset();
        if (line)
            ++at_;
        return line;
    }

    // The next line's items after its label, which must be `label`; exactly `count` of them.
    std::vector<std::string> next(const std::string& label, std::size_t count)
    {
        const std::optional<std::string> line = take();
        if (!line) {
            ++at_;
            refuse("the file ends before the line " + label);
        }
        std::vector<std::string> items = splitCommaText(*line);
        if (items.empty() || items[0] != label)
            refuse("expected the line " + label);
        items.erase(items.begin());
        if (items.size() != count)
            refuse(label + " needs " + std::to_string(count) + " value" + (count == 1 ? "" : "s") +
                   ", found " + std::to_string(items.size()));
        return items;
    }

    std::string text(const std::string& label) { return next(label, 1)[0]; }

    // A whole number within first..last.
    std::int64_t count(const std::string& label, std::int64_t first, std::int64_t last)
    {
        const std::string value = text(label);
        std::int64_t n = 0;
        try {
            n = textToInt64(value);
        } catch (const ConversionError&) {
            refuse(label + " \"" + value + "\" is not a whole number");
        }
        if (n < first || n > last)
            refuse(label + " " + value + " is out of range " + std::to_string(first) + ".." +
                   std::to_string(last));
        return n;
    }

    Extended real(const std::string& label, const std::string& value)
    {
        try {
            return textToExtended(value);
        } catch (const ConversionError&) {
            refuse(label + " \"" + value + "\" is not a number");
        }
    }

    // A number text that must also pass `accept`; kept as it stands.
    std::string numberText(const std::string& label, const std::function<bool(Extended)>& accept,
                           const char* demand)
    {
        std::string value = text(label);
        if (!accept(real(label, value)))
            refuse(label + " \"" + value + "\" must be " + demand);
        return value;
    }

    // "label,row,v1..vcolumns" into values[1..columns].
    void row(const char* label, int row, Row values, int columns)
    {
        const std::vector<std::string> items = next(label, static_cast<std::size_t>(columns) + 1);
        if (items[0] != intToText(row))
            refuse(std::string(label) + " row " + items[0] + " where row " + intToText(row) +
                   " belongs");
        for (int c = 1; c <= columns; ++c)
            values[c] = real(label, items[static_cast<std::size_t>(c)]);
    }

    // Rows 1..rows of "label,row,v1..vcolumns" as a table. Its memory is taken for no more
    // columns than its first row has items and, when the file's size is known, for no more rows
    // than the rest of the file can hold (each value takes a byte and a comma at least); a pipe's
    // table grows as its rows arrive. So the counts of a file cut short claim no more memory than
    // the file's size.
    TWghtTable table(const char* label, int rows, int columns)
    {
        TWghtTable table;
        if (rows == 0)
            return table;
        const auto& first = peek();
        if (first && splitCommaText(*first).size() == static_cast<std::size_t>(columns) + 2) {
            const std::uint64_t rowBytes = 2 * (static_cast<std::uint64_t>(columns) + 1);
            const std::optional<std::uint64_t> left = lines_.bytesLeft();
            const std::uint64_t fit =
                left ? (*left + first->size() + 2) / rowBytes : std::uint64_t{1024};
            table =
                TWghtTable(static_cast<int>(std::min<std::uint64_t>(
                               static_cast<std::uint64_t>(rows), std::max<std::uint64_t>(fit, 1))),
                           columns);
        }
        TNodeRow spare;
        for (int r = 1; r <= rows; ++r) {
            if (table.rows() > 0 && r > table.rows())
                table.fit(std::min(rows, 2 * table.rows()), columns);
            row(label, r, table.rows() >= r ? table[r] : Row(spare), columns);
        }
        return table;
    }

    void end()
    {
        while (const std::optional<std::string> line = take())
            if (!line->empty())
                refuse("a line after the end of the network");
    }

private:
    std::string fileName_;
    LineStream lines_;
    std::optional<std::optional<std::string>> peeked_;
    int at_ = 0;  // the line looked at, from 1
};

const auto anyNumber = [](Extended) { return true; };

}  // namespace

std::string errorNormText(Extended ErrNorm)
{
    return scientificText(ErrNorm, 8);
}

void writeNetworkText(const SavedNetwork& saved, const TextSink& put)
{
    const auto putLine = [&](const std::string& text) {
        put(text);
        put("\r\n");
    };
    const Network& n = saved.network;
    const int inputs = n.NofIpNd - 1, hidden = n.NofHdNd - 1, outputs = n.NofOpNd;
    const bool scaled = n.Init == InitialWeights::Scaled;
    for (const std::string& text : {
             std::string(scaled ? ScaledFormatLine : FormatLine),
             line("Inputs", {intToText(inputs)}),
             line("Hidden", {intToText(hidden)}),
             line("Outputs", {intToText(outputs)}),
             line("Threshold", {saved.threshold}),
             line("Bias", {saved.bias ? "true" : "false"}),
             line("Tolerance", {saved.tolerance}),
             line("MaxIteration", {saved.maxIter}),
             line("LearningRate", {saved.learningRate}),
             line("Momentum", {saved.momentum}),
             line("Iteration", {std::to_string(n.Updates)}),
             line("ErrorNorm", {errorNormText(n.LastErrNorm)}),
             line("IterationIncrement", {saved.iterationIncrement}),
         })
        putLine(text);
    if (scaled)
        putLine(line(InitialWeightsLabel, {initialWeightsName(n.Init)}));
    for (int i = 1; i <= inputs; ++i)
        putLine(line("InputRange", {intToText(i), realText(n.MinX[i]), realText(n.MaxX[i])}));
    for (int k = 1; k <= outputs; ++k)
        putLine(line("OutputRange", {intToText(k), realText(n.MinY[k]), realText(n.MaxY[k])}));
    for (int i = 1; i <= n.NofIpNd; ++i)
        putLine(tableLine("WghtIH", i, n.WghtIH[i], n.NofHdNd));
    for (int j = 1; j <= n.NofHdNd; ++j)
        putLine(tableLine("WghtHO", j, n.WghtHO[j], outputs));
    for (int i = 1; i <= n.NofIpNd; ++i)
        putLine(tableLine("AccIH", i, n.AccIHTable[i], n.NofHdNd));
    for (int j = 1; j <= n.NofHdNd; ++j)
        putLine(tableLine("AccHO", j, n.AccHOTable[j], outputs));
}

void writeNetworkFile(const std::string& fileName, const SavedNetwork& saved)
{
    replaceFile(fileName, [&](const TextSink& put) { writeNetworkText(saved, put); });
}

SavedNetwork readNetworkFile(const std::string& fileName)
{
    Reader r(fileName);
    const std::optional<std::string> firstLine = r.peek();
    const std::vector<std::string> first =
        firstLine ? splitCommaText(*firstLine) : std::vector<std::string>{};
    if (first.size() != 2 || first[0] != FormatLabel)
        throw NetworkFileError(fileName + ", line 1: not a Trelo network file (it begins with " +
                               FormatLine + ")");
    if (std::find(std::begin(FormatsRead), std::end(FormatsRead), first[1]) ==
        std::end(FormatsRead))
        throw NetworkFileError(fileName + ", line 1: network file format " + first[1] +
                               " is not one this program reads (it reads 1, 2 and 3)");
    r.next(FormatLabel, 1);

    SavedNetwork saved;
    Network& n = saved.network;
    const int inputs = static_cast<int>(r.count("Inputs", 0, MaxLayerNodes));
    const int hidden = static_cast<int>(r.count("Hidden", 0, MaxLayerNodes));
    const int outputs = static_cast<int>(r.count("Outputs", 0, MaxLayerNodes));
    n.NofIpNd = inputs + 1;
    n.NofHdNd = hidden + 1;
    n.NofOpNd = outputs;
    saved.threshold = r.numberText("Threshold", anyNumber, "a number");
    const std::string bias = r.text("Bias");
    if (bias != "true" && bias != "false")
        r.refuse("Bias \"" + bias + "\" must be true or false");
    saved.bias = bias == "true";
    saved.tolerance = r.numberText("Tolerance", anyNumber, "a number");
    saved.maxIter =
        intToText(static_cast<std::int32_t>(r.count("MaxIteration", INT32_MIN, INT32_MAX)));
    saved.learningRate = r.numberText(
        "LearningRate", [](Extended v) { return v > 0; }, "a number above 0");
    saved.momentum = r.numberText(
        "Momentum", [](Extended v) { return v >= 0 && v < 1; },
        "a number from 0 up to but not including 1");
    n.Updates = r.count("Iteration", 0, INT64_MAX);
    n.LastErrNorm = r.real(
        "ErrorNorm", r.numberText(
                         "ErrorNorm", [](Extended v) { return v >= 0; }, "a number from 0 up"));
    // An increment below 1 would ask "Continue?" again at every iteration.
    saved.iterationIncrement =
        intToText(static_cast<std::int32_t>(r.count("IterationIncrement", 1, INT32_MAX)));
    if (first[1] == "3") {
        const std::string init = r.text(InitialWeightsLabel);
        const auto choice = initialWeightsNamed(init);
        if (!choice)
            r.refuse(std::string(InitialWeightsLabel) + " \"" + init +
                     "\" must be classic or scaled");
        n.Init = *choice;
    }

    // The ranges grow as their lines are read, so that a count alone claims no memory.
    n.MinX = n.MaxX = TNodeRow(0);
    n.MinY = n.MaxY = TNodeRow(0);
    for (int i = 1; i <= inputs; ++i) {
        TNodeRow range(2);
        r.row("InputRange", i, range, 2);
        n.MinX.holdNodes(i);
        n.MaxX.holdNodes(i);
        n.MinX[i] = range[1];
        n.MaxX[i] = range[2];
    }
    for (int k = 1; k <= outputs; ++k) {
        TNodeRow range(2);
        r.row("OutputRange", k, range, 2);
        n.MinY.holdNodes(k);
        n.MaxY.holdNodes(k);
        n.MinY[k] = range[1];
        n.MaxY[k] = range[2];
    }
    n.WghtIH = r.table("WghtIH", n.NofIpNd, n.NofHdNd);
    n.WghtHO = r.table("WghtHO", n.NofHdNd, outputs);
    n.AccIHTable = r.table("AccIH", n.NofIpNd, n.NofHdNd);
    n.AccHOTable = r.table("AccHO", n.NofHdNd, outputs);
    r.end();
    return saved;
}

}  // namespace trelo
