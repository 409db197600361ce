/*
 * Turns each window command into a call on one of the concern handlers, wrapped in runHandler with
 * the window's dialogs so that an error ends the command with a message box. The session holds the
 * window, the engine and the shared state, and every concern handler is built on it. The export
 * handlers also use the training handlers. The graph's output column is handed out once and then
 * cleared.
 */
#include "trelo/handlers/DisplayHandlers.h"

#include <utility>

namespace trelo {

// Members are built in their declaration order: session_ before the handlers that hold it, and
// training_ before export_, which takes it.
DisplayHandlers::DisplayHandlers(const DisplayElements& window, TEngine& engine,
                                 WorkBaseline::Inputs typedWork)
    : session_(window, engine, std::move(typedWork)), files_(session_), training_(session_),
      import_(session_), export_(session_, training_)
{}

void DisplayHandlers::BtCndRsetClick()
{
    runHandler(session_.window.dialogs, [&] { files_.allClear(); });
}

void DisplayHandlers::BtDatTraiClick()
{
    runHandler(session_.window.dialogs, [&] { training_.train(); });
}

void DisplayHandlers::BtRslEstmClick()
{
    runHandler(session_.window.dialogs, [&] { training_.estimate(); });
}

void DisplayHandlers::SaveFlClick(const std::optional<std::string>& fileName)
{
    runHandler(session_.window.dialogs, [&] { files_.saveResults(fileName); });
}

void DisplayHandlers::OpenFlClick(const std::optional<std::string>& fileName)
{
    runHandler(session_.window.dialogs, [&] { files_.openConditions(fileName); });
}

void DisplayHandlers::BtDatLoadClick()
{
    runHandler(session_.window.dialogs, [&] { files_.loadSamples(); });
}

void DisplayHandlers::BtCndLoadClick(const std::string& fileName)
{
    // The same wrapper as the other commands, so a failed batch load still ends with a message
    // box.
    runHandler(session_.window.dialogs, [&] { files_.loadConditionsSilently(fileName); });
}

void DisplayHandlers::fixHiddenNode()
{
    // Unlike the other commands, this is not run through runHandler, so whatever it throws reaches
    // the caller.
    training_.fixHiddenNode();
}

void DisplayHandlers::SaveNetClick(const std::optional<std::string>& fileName)
{
    runHandler(session_.window.dialogs, [&] { files_.saveNetwork(fileName); });
}

void DisplayHandlers::OpenNetClick(const std::optional<std::string>& fileName)
{
    runHandler(session_.window.dialogs, [&] { files_.openNetwork(fileName); });
}

void DisplayHandlers::SaveCndClick(const std::optional<std::string>& fileName)
{
    runHandler(session_.window.dialogs, [&] { files_.saveConditions(fileName); });
}

std::optional<int> DisplayHandlers::BtGraphClick()
{
    // Returns the stored column and clears it in one step: after an Estimate with 3 inputs the
    // first click gets 4, and the next click gets nullopt until another Estimate.
    return std::exchange(session_.graphOutputColumn, std::nullopt);
}

void DisplayHandlers::ImportClick(const std::string& dataFile, const ImportChoice& choice,
                                  const std::optional<std::string>& estimateFile)
{
    runHandler(session_.window.dialogs,
               [&] { import_.importTable(dataFile, choice, estimateFile); });
}

void DisplayHandlers::ImportClick(const std::string& dataFile, const DataTable& data,
                                  const ImportChoice& choice,
                                  const std::optional<DataTable>& estimateTable)
{
    // The tables here are already read; dataFile is still passed along with them.
    runHandler(session_.window.dialogs,
               [&] { import_.importTable(dataFile, data, choice, estimateTable); });
}

void DisplayHandlers::ExportClick(const std::optional<std::string>& fileName)
{
    runHandler(session_.window.dialogs, [&] { export_.exportResults(fileName); });
}

void DisplayHandlers::ExportProblemClick(const std::optional<std::string>& fileName,
                                         const ProblemChoice& choice)
{
    runHandler(session_.window.dialogs, [&] { export_.exportProblem(fileName, choice); });
}

void DisplayHandlers::refuseWideProblem()
{
    // Running through runHandler shows the refusal as the export's message box rather than letting
    // it reach the batch runner.
    runHandler(session_.window.dialogs, [&] { export_.refuseWideProblem(); });
}

}  // namespace trelo
