// Chosen columns of one value in the rows to train: refused as outputs, noted as inputs.
#include "trelo/table/ConstantColumns.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace trelo {

namespace {

// Whether the values in place `j` of every row are the same.
bool oneValue(const ValueRows& rows, std::size_t j)
{
    // Reads rows[0] for every row, so `rows` must not be empty; both public functions return early
    // on empty samples.
    return std::all_of(rows.begin(), rows.end(),
                       [&](const std::vector<Extended>& row) { return row[j] == rows[0][j]; });
}

std::string inTraining(bool split)
{
    return split ? " in the rows to train" : "";
}

// A class output's places `first`.. in the rows: one class in them all, or a class in none.
std::string classError(const DataTable& table, const OutputColumn& output, std::size_t first,
                       const ValueRows& samples, bool split)
{
    // A class output takes one place per class. A place holding 1 in every row means every row has
    // that class; any other value shared by all rows means the class is in no row. For example,
    // with classes {a, b} at places 4 and 5, if place 5 holds 0 everywhere, 'b' is in no row to
    // train.
    for (std::size_t c = 0; c < output.classes.size(); ++c) {
        if (!oneValue(samples, first + c))
            continue;
        std::string error = table.fileName + ", " + columnPlace(table, output.column) + ": ";
        if (samples[0][first + c] == 1)
            error += "one class only ('" + output.classes[c] + "')" + inTraining(split) +
                     "; an output needs two";
        else
            error += "class '" + output.classes[c] +
                     "' is in no row to train (only in the rows held out or set aside)";
        return error;
    }
    return {};
}

}  // namespace

std::string constantOutputError(const DataTable& table, const std::vector<OutputColumn>& outputs,
                                std::size_t inputs, const ValueRows& samples, bool split)
{
    if (samples.empty())
        return {};
    // Output places follow the inputs in each row: with 3 inputs, the first output sits at place
    // 3.
    std::size_t j = inputs;
    for (const OutputColumn& output : outputs) {
        if (!output.classes.empty()) {
            if (std::string error = classError(table, output, j, samples, split); !error.empty())
                return error;
            j += output.classes.size();
            continue;
        }
        // A plain (non-class) output takes one place.
        if (oneValue(samples, j))
            return table.fileName + ", " + columnPlace(table, output.column) +
                   ": one value only (" + exactText(samples[0][j]) + ")" + inTraining(split) +
                   "; an output needs two";
        ++j;
    }
    return {};
}

std::string constantInputNote(const DataTable& table, const std::vector<std::size_t>& inputs,
                              const ValueRows& samples, bool split)
{
    if (samples.empty())
        return {};
    std::string places;
    std::size_t count = 0;
    // In `samples`, place j is the j-th chosen input. `inputs[j]` is its table column and is used
    // only to name it.
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        if (!oneValue(samples, j))
            continue;
        // The post-increment puts " " before the first place and ", " before each later one,
        // giving " 2, 5".
        places += (count++ == 0 ? " " : ", ") + columnPlace(table, inputs[j]);
    }
    if (count == 0)
        return {};
    // The count of one-valued inputs picks the singular or plural wording of the note.
    const bool one = count == 1;
    return table.fileName + ":" + places + (one ? " holds" : " hold") + " one value only" +
           inTraining(split) +
           (one ? "; it carries no information and is kept as an input of "
                  "a fixed value"
                : "; they carry no information and are kept as inputs of a "
                  "fixed value");
}

}  // namespace trelo
