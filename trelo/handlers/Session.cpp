/*
 * Implements the session's checks and resets: how messages name a field, whether the rows to
 * estimate still match the imported known rows, whether the validation rows fit the network, and
 * clearing the figures of the data before a load or an import.
 */
#include "trelo/handlers/Session.h"

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/handlers/FieldCaptions.h"

namespace trelo {

std::string Session::fieldName(const Field& field) const
{
    std::string name = captionName(field.caption());
    // A field whose text still equals what a condition file loaded gains that file's line; once
    // the text is changed, the line is dropped.
    for (const FieldFromFile& from : fieldsFromFile)
        if (from.field == &field && from.text == field.text())
            name += " (" + fileLineName(from.fileName, from.line) + ")";
    return name;
}

bool Session::knownRowsHold() const
{
    const KnownRows& known = imported.known;
    const std::vector<std::string> lines = window.MemoResults.lines();
    const auto inputs = static_cast<std::size_t>(engine.NofIpNd - 1);
    // Only the first known row's widths are compared with the network's input and output counts,
    // and the number of rows must equal the memo's non-empty lines.
    if (known.empty() || countNonEmptyLines(lines) != static_cast<int>(known.inputs.size()) ||
        known.inputs[0].size() != inputs ||
        known.outputs[0].size() != static_cast<std::size_t>(engine.NofOpNd))
        return false;
    try {
        for (std::size_t r = 0; r < known.inputs.size(); ++r) {
            // Inputs are compared as numbers read from the text, and items after the inputs are
            // ignored.
            const std::vector<std::string> items = splitCommaText(lines[r]);
            if (items.size() < inputs)
                return false;
            for (std::size_t j = 0; j < inputs; ++j)
                if (textToExtended(items[j]) != known.inputs[r][j])
                    return false;
        }
    } catch (const ConversionError&) {
        // An item that does not read as a number means the memo no longer holds the known rows.
        return false;
    }
    return true;
}

bool Session::validationRowsHold() const
{
    const KnownRows& rows = imported.validation;
    return !rows.empty() && rows.inputs[0].size() == static_cast<std::size_t>(engine.NofIpNd - 1) &&
           rows.outputs[0].size() == static_cast<std::size_t>(engine.NofOpNd);
}

void Session::forgetFigures()
{
    for (Field* field : {&window.EditNofData, &window.EditNofEstm, &window.EditErrorNorm})
        field->setText("0");
    window.Gauge1.setPosition(0);
    window.Curve.startCurve();
}

}  // namespace trelo
