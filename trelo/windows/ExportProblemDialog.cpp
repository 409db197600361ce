/*
 * Builds a modal dialog that asks which network output to export and whether the problem should
 * maximise or minimise it. The combo lists the output names in the given order, and Maximise
 * starts ticked. After the dialog closes, choice() reads the chosen index and the goal from the
 * widgets.
 */
#include "trelo/windows/ExportProblemDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shared/QtElements/QtText.h"

namespace trelo {

ExportProblemDialog::ExportProblemDialog(const std::vector<std::string>& outputs, QWidget* parent)
    : QDialog(parent), ComboOutput(new QComboBox(this)),
      RBMaximise(new QRadioButton("M&aximise", this)),
      RBMinimise(new QRadioButton("M&inimise", this))
{
    setObjectName("ExportProblemDialog");
    setWindowTitle("Export as Zolva Problem");
    ComboOutput->setObjectName("ComboOutput");
    for (const std::string& name : outputs)
        ComboOutput->addItem(qtText(name));
    RBMaximise->setObjectName("RBMaximise");
    RBMinimise->setObjectName("RBMinimise");
    // Both radio buttons share a parent and are auto-exclusive, so ticking one unticks the other.
    RBMaximise->setChecked(true);

    auto* goal = new QHBoxLayout;
    goal->addWidget(RBMaximise);
    goal->addWidget(RBMinimise);
    goal->addStretch();
    auto* form = new QFormLayout;
    auto* outputLabel = new QLabel("&Output:", this);
    // The & in "&Output:" makes Alt+O a shortcut, and the buddy sends the focus to the combo.
    outputLabel->setBuddy(ComboOutput);
    form->addRow(outputLabel, ComboOutput);
    form->addRow("Zolva should:", goal);

    auto* note = new QLabel("The problem's function is the network's estimate of the output in "
                            "the data's units; its bounds are the training ranges of the "
                            "inputs. Zolva opens it with Robust search and Refine ticked.",
                            this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Passing this installs the layout on the dialog; the nested layouts become its children once
    // added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setFixedWidth(360);
    ComboOutput->setFocus();
}

ProblemChoice ExportProblemDialog::choice() const
{
    // The index is 1-based, so an empty list (currentIndex -1) gives 0. The second value is true
    // when Minimise is ticked.
    return {ComboOutput->currentIndex() + 1, RBMinimise->isChecked()};
}

}  // namespace trelo
