#pragma once
// The window "Trelo Help": how to use the program, shown inside it.
#include <QTextBrowser>

namespace trelo {

class THelp : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelp(QWidget* parent = nullptr);

    void Help1Click();  // shows the window from the top of the text
};

}  // namespace trelo
