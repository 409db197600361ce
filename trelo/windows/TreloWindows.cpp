/*
 * Builds the main window first, because every other window's constructor takes something from it,
 * then hands all the windows to it and gives the graph window its output and column-name lookups.
 */
#include "trelo/windows/TreloWindows.h"

namespace trelo {

TreloWindows::TreloWindows(TDisplay::Services services)
    : Display(services),
      Graph(
          Display.results(), [this] { return Display.chooseValidationFile(Graph); },
          services.dialogs),
      Draw(Display.elements(), Display.dialogs()), Curve(Display.curve()),
      Response(Display.handlers())
{
    Display.attachWindows(Draw, Graph, Help, Curve, Response);
    Graph.setKnownOutputs([this] { return Display.knownLines(); });
    Graph.setColumnNames([this] { return Display.columnNames(); });
}

}  // namespace trelo
