#include "trelo/windows/ImportDialog.h"

#include <algorithm>
#include <cstdlib>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "trelo/table/DataColumns.h"

namespace trelo {

namespace {

QString columnRange(std::size_t first, std::size_t last)
{
    return first == last ? QString::number(first) : QString("%1-%2").arg(first).arg(last);
}

// A share above 0 and below 1, or nullopt.
std::optional<Extended> shareValue(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const Extended share = std::strtold(begin, &end);
    if (end == begin || *end != '\0' || !(share > 0 && share < 1))
        return std::nullopt;
    return share;
}

// A share of 0 or more and below 1, or nullopt.
std::optional<Extended> validationShareValue(const std::string& text)
{
    if (text == "0")
        return Extended{0};
    return shareValue(text);
}

}  // namespace

ImportDialog::ImportDialog(const DataTable& preview,
                           std::function<std::optional<std::string>()> chooseFile, QWidget* parent)
    : QDialog(parent), preview_(preview)
{
    setObjectName("ImportData");
    setWindowTitle("Import Data");

    const auto columns = static_cast<int>(preview.names.size());
    model_ = new QStandardItemModel(static_cast<int>(preview.rows.size()), columns, this);
    for (int r = 0; r < model_->rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            model_->setItem(
                r, c,
                new QStandardItem(QString::fromStdString(
                    preview.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    grid_ = new QTableView(this);
    grid_->setObjectName("PreviewGrid");
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);

    inputs_ = new QLineEdit(this);
    inputs_->setObjectName("EditInputColumns");
    outputs_ = new QLineEdit(this);
    outputs_->setObjectName("EditOutputColumns");
    const auto count = static_cast<std::size_t>(columns);
    if (count >= 2)
        inputs_->setText(columnRange(1, count - 1));
    if (count >= 1)
        outputs_->setText(QString::number(count));
    connect(inputs_, &QLineEdit::textChanged, this, &ImportDialog::markColumns);
    connect(outputs_, &QLineEdit::textChanged, this, &ImportDialog::markColumns);

    none_ = new QRadioButton("No rows to estimate", this);
    none_->setObjectName("RadioNoRows");
    heldOut_ = new QRadioButton("Hold out a share of the rows:", this);
    heldOut_->setObjectName("RadioHeldOut");
    file_ = new QRadioButton("Estimate the rows of a second file:", this);
    file_->setObjectName("RadioSecondFile");
    none_->setChecked(true);
    share_ = new QLineEdit("0.2", this);
    share_->setObjectName("EditHeldOutShare");
    estimateFile_ = new QLineEdit(this);
    estimateFile_->setObjectName("EditEstimateFile");
    validation_ = new QLineEdit("0", this);
    validation_->setObjectName("EditValidationShare");
    validation_->setToolTip("Training rows set aside, not trained on, for early stopping to watch");
    auto* browse = new QPushButton("Browse...", this);
    browse->setObjectName("BtEstimateFile");
    connect(browse, &QPushButton::clicked, this, [this, chooseFile = std::move(chooseFile)] {
        if (const auto name = chooseFile()) {
            estimateFile_->setText(QString::fromStdString(*name));
            file_->setChecked(true);
        }
    });

    status_ = new QLabel(this);
    status_->setObjectName("ImportStatus");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const Choice chosen = choice();
        status_->setText(QString::fromStdString(chosen.error));
        if (chosen.error.empty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow("Input columns:", inputs_);
    form->addRow("Output columns:", outputs_);
    auto* heldOutRow = new QHBoxLayout;
    heldOutRow->addWidget(heldOut_);
    heldOutRow->addWidget(share_);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_);
    fileRow->addWidget(estimateFile_);
    fileRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QString::fromStdString(preview.fileName) + ": the first rows", this));
    layout->addWidget(grid_);
    layout->addLayout(form);
    layout->addWidget(none_);
    layout->addLayout(heldOutRow);
    layout->addLayout(fileRow);
    auto* validationRow = new QFormLayout;
    validationRow->addRow("Validation share of the training rows:", validation_);
    layout->addLayout(validationRow);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    resize(560, 460);
    markColumns();
}

void ImportDialog::markColumns()
{
    const ColumnChoice inputs = chooseColumns(inputs_->text().toStdString(), preview_);
    const ColumnChoice outputs = chooseColumns(outputs_->text().toStdString(), preview_);
    for (std::size_t c = 0; c < preview_.names.size(); ++c) {
        QString label = QString::fromStdString(preview_.names[c]);
        const auto has = [c](const ColumnChoice& chosen) {
            return chosen.ok() && std::find(chosen.columns.begin(), chosen.columns.end(), c) !=
                                      chosen.columns.end();
        };
        if (has(inputs))
            label += "\n(input)";
        else if (has(outputs))
            label += "\n(output)";
        model_->setHeaderData(static_cast<int>(c), Qt::Horizontal, label);
    }
}

ImportDialog::Choice ImportDialog::choice() const
{
    Choice chosen;
    chosen.choice.inputs = inputs_->text().toStdString();
    chosen.choice.outputs = outputs_->text().toStdString();
    if (heldOut_->isChecked()) {
        chosen.choice.rows = EstimateRows::HeldOut;
        const std::string text = share_->text().trimmed().toStdString();
        const auto share = shareValue(text);
        if (!share)
            chosen.error = "Held-out share: '" + text + "' is not a number above 0 and below 1";
        else
            chosen.choice.share = *share;
    } else if (file_->isChecked()) {
        chosen.choice.rows = EstimateRows::File;
        chosen.estimateFile = estimateFile_->text().toStdString();
        if (chosen.estimateFile->empty())
            chosen.error = "Rows to estimate: no second file chosen";
    }
    chooseValidation(chosen);
    return chosen;
}

void ImportDialog::chooseValidation(Choice& chosen) const
{
    const std::string text = validation_->text().trimmed().toStdString();
    const auto share = validationShareValue(text);
    if (!share) {
        if (chosen.error.empty())
            chosen.error =
                "Validation share: '" + text + "' is not 0 or a number above 0 and below 1";
        return;
    }
    chosen.choice.validation = *share;
}

}  // namespace trelo
