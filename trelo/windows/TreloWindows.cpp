#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

TDraw::Source drawSource(TDisplay& display)
{
    DisplayElements& e = display.elements();
    return {e.EditNofIpNd, e.EditNofHdNd, e.EditNofOpNd, e.CheckBox2};
}

}  // namespace

TreloWindows::TreloWindows(TDisplay::Services services)
    : Display(services),
      Graph(
          Display.results(),
          [this] { return Display.chooseOpenFileOver(Graph, "Validation Data"); },
          services.dialogs),
      Draw(drawSource(Display), Display.dialogs()), Curve(Display.curve())
{
    Display.attachWindows(Draw, Graph, Help, Curve);
    Graph.setKnownOutputs([this] { return Display.knownLines(); });
    Graph.setColumnNames([this] { return Display.columnNames(); });
}

}  // namespace trelo
