#pragma once
// Zolva's help: its own text in a browser window of the program.
#include <QTextBrowser>

namespace zolva {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` so that it ends with it.
    explicit HelpWindow(QWidget* owner = nullptr);
};

}  // namespace zolva
