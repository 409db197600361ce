#pragma once
// "Export as Zolva Problem": which output the problem is about, and whether Zolva maximises or
// minimises it.
#include <string>
#include <vector>

#include <QDialog>

#include "trelo/handlers/ExportHandlers.h"

class QComboBox;
class QRadioButton;

namespace trelo {

class ExportProblemDialog : public QDialog {
    Q_OBJECT

public:
    // `outputs`: the outputs' names, the first chosen.
    ExportProblemDialog(const std::vector<std::string>& outputs, QWidget* parent);

    ProblemChoice choice() const;

private:
    QComboBox* ComboOutput;
    QRadioButton* RBMaximise;
    QRadioButton* RBMinimise;
};

}  // namespace trelo
