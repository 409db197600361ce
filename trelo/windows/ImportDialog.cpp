/*
 * Builds and runs the import dialog: the table file's text is read once as it opens, reparsed from
 * the chosen start line into a preview, and every edit reruns the same check that OK makes.
 * check() gathers the choices through choice(), rereads any second file and runs the import with a
 * generator seeded from seed_, so its row counts and refusals match the import after OK. OK keeps
 * the passing check with the second table it read; a failing check leaves the dialog open with the
 * reason shown.
 */
#include "trelo/windows/ImportDialog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/NumberText.h"
#include "trelo/table/DataColumns.h"

namespace trelo {

namespace {

QString columnRange(std::size_t first, std::size_t last)
{
    // One column gives "3", a span "1-4".
    return first == last ? QString::number(first) : QString("%1-%2").arg(first).arg(last);
}

// The default inputs (every column but the last) and output (the last) of `columns` columns.
QString defaultInputs(std::size_t columns)
{
    // Five columns give "1-4"; one column or none gives an empty choice.
    return columns >= 2 ? columnRange(1, columns - 1) : QString();
}

QString defaultOutputs(std::size_t columns)
{
    // Five columns give "5"; an empty table gives nothing.
    return columns >= 1 ? QString::number(columns) : QString();
}

// A share above 0 and below 1, or nullopt.
std::optional<Extended> shareValue(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const Extended share = std::strtold(begin, &end);
    // strtold must use the whole text: "0.2" passes, while "0.2x", "" and "1" fail, and NaN fails
    // too since both comparisons are false.
    if (end == begin || *end != '\0' || !(share > 0 && share < 1))
        return std::nullopt;
    return share;
}

std::string countText(std::size_t count)
{
    return intToText(static_cast<std::int64_t>(count));
}

// The rows an import would read: "Rows to train: 105; rows to estimate: 45; ...".
std::string rowCounts(const ImportedData& imported)
{
    std::string text = "Rows to train: " + countText(imported.samples.lines.size()) +
                       "; rows to estimate: " + countText(imported.estimates.lines.size());
    if (!imported.known.empty())
        text += " (outputs known)";
    if (imported.skippedRows > 0)
        text += "; rows with a missing cell skipped: " + countText(imported.skippedRows);
    if (!imported.constantNote.empty())
        text += "\n" + imported.constantNote;
    return text;
}

// A share of 0 or more and below 1, or nullopt.
std::optional<Extended> validationShareValue(const std::string& text)
{
    // Only the exact text "0" means no validation rows; "0.0" reaches shareValue and is refused,
    // not being above 0.
    if (text == "0")
        return Extended{0};
    return shareValue(text);
}

}  // namespace

ImportDialog::ImportDialog(std::string dataFile,
                           std::function<std::optional<std::string>()> chooseFile, QWidget* parent)
    : QDialog(parent), dataFile_(std::move(dataFile))
{
    setObjectName("ImportData");
    setWindowTitle("Import Data");

    model_ = new QStandardItemModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName("PreviewGrid");
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    previewLabel_ = new QLabel(this);
    previewLabel_->setBuddy(grid_);

    inputs_ = new QLineEdit(this);
    inputs_->setObjectName("EditInputColumns");
    outputs_ = new QLineEdit(this);
    outputs_->setObjectName("EditOutputColumns");
    startLine_ = new QSpinBox(this);
    startLine_->setObjectName("EditStartLine");
    // Line numbers start at 1; readTable and choice() pass value - 1 as the count of lines to
    // skip.
    startLine_->setRange(1, INT_MAX);
    skipMissing_ = new QCheckBox("Skip rows with &missing cells (empty, NA, NaN)", this);
    skipMissing_->setObjectName("CBSkipMissing");

    none_ = new QRadioButton("&No rows to estimate", this);
    none_->setObjectName("RadioNoRows");
    heldOut_ = new QRadioButton("&Hold out a share of the rows", this);
    heldOut_->setObjectName("RadioHeldOut");
    file_ = new QRadioButton("&Estimate the rows of a second file", this);
    file_->setObjectName("RadioSecondFile");
    // No rows to estimate is the initial choice; the share and validation fields start at 0.2 and
    // 0.
    none_->setChecked(true);
    share_ = new QLineEdit("0.2", this);
    share_->setObjectName("EditHeldOutShare");
    estimateFile_ = new QLineEdit(this);
    estimateFile_->setObjectName("EditEstimateFile");
    validation_ = new QLineEdit("0", this);
    validation_->setObjectName("EditValidationShare");
    validation_->setToolTip("Training rows set aside, not trained on, for early stopping to watch");
    auto* browse = new QPushButton("&Browse...", this);
    browse->setObjectName("BtEstimateFile");
    // A chosen second file also selects its radio button, whose toggle reruns the check;
    // cancelling the chooser changes nothing.
    connect(browse, &QPushButton::clicked, this, [this, chooseFile = std::move(chooseFile)] {
        if (const auto name = chooseFile()) {
            estimateFile_->setText(QString::fromStdString(*name));
            file_->setChecked(true);
        }
    });

    status_ = new QLabel(this);
    status_->setObjectName("ImportStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("&OK");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);  // Enter in a field
    buttons->button(QDialogButtonBox::Cancel)->setText("&Cancel");
    // OK runs the check again rather than trusting the last status: a refusal keeps the dialog
    // open with every choice, and a pass stores the result so estimateTable() returns the second
    // file exactly as checked.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Check checked = check();
        status_->setText(QString::fromStdString(checked.text));
        if (!checked.ok)
            return;
        accepted_ = std::move(checked);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layOut(browse, buttons);
    // The widgets must exist before the first readTable, which fills the model and the column
    // fields; later start-line changes reparse text_ without reading the file again.
    text_ = readTableText(dataFile_, FileKinds::RegularOnly);
    readTable();

    // A new start line reparses the table, which marks the columns and reruns the check itself;
    // column edits only remark the header here.
    connect(inputs_, &QLineEdit::textChanged, this, &ImportDialog::markColumns);
    connect(outputs_, &QLineEdit::textChanged, this, &ImportDialog::markColumns);
    connect(startLine_, &QSpinBox::valueChanged, this, &ImportDialog::readTable);
    for (QLineEdit* edit : {inputs_, outputs_, share_, estimateFile_, validation_})
        connect(edit, &QLineEdit::textChanged, this, &ImportDialog::showChecks);
    // The none button needs no connection: checking it unchecks held-out or file, whose toggled
    // signal reruns the check.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{skipMissing_, heldOut_, file_})
        connect(button, &QAbstractButton::toggled, this, &ImportDialog::showChecks);
    showChecks();
    inputs_->setFocus();
}

// The choices in the order Tab walks them; the preview comes last.
void ImportDialog::layOut(QWidget* browse, QWidget* buttons)
{
    auto* form = new QFormLayout;
    form->addRow("&Input columns:", inputs_);
    form->addRow("O&utput columns:", outputs_);
    form->addRow("&Start at line:", startLine_);
    form->addRow(skipMissing_);
    auto* shareLabel = new QLabel("sha&re:", this);
    shareLabel->setBuddy(share_);
    auto* heldOutRow = new QHBoxLayout;
    heldOutRow->addWidget(heldOut_);
    heldOutRow->addWidget(shareLabel);
    heldOutRow->addWidget(share_);
    auto* fileLabel = new QLabel("&file:", this);
    fileLabel->setBuddy(estimateFile_);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(estimateFile_);
    fileRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(previewLabel_);
    layout->addWidget(grid_);
    layout->addLayout(form);
    layout->addWidget(none_);
    layout->addLayout(heldOutRow);
    layout->addLayout(fileRow);
    auto* validationRow = new QFormLayout;
    validationRow->addRow("&Validation share of the training rows:", validation_);
    layout->addLayout(validationRow);
    layout->addWidget(status_);
    layout->addWidget(buttons);

    // Each setTabOrder places `next` right after `previous`, chaining the fields from input
    // columns to the buttons, with the preview grid last.
    QWidget* previous = inputs_;
    for (QWidget* next : std::initializer_list<QWidget*>{outputs_, startLine_, skipMissing_, none_,
                                                         heldOut_, share_, file_, estimateFile_,
                                                         browse, validation_, buttons, grid_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    resize(600, 520);
}

// Reads the file's text from the chosen line; the column choices follow the new table while they
// hold the defaults of the old one.
void ImportDialog::readTable()
{
    const std::size_t before = table_.table.names.size();
    // Fields still holding the defaults for the old column count follow the new table: inputs
    // "1-4" and outputs "5" for five columns become "1-2" and "3" when the new start line gives
    // three columns; an edited field is kept. At opening the empty table's defaults are empty,
    // like the fields, so the file's defaults are filled in.
    const bool defaults =
        inputs_->text() == defaultInputs(before) && outputs_->text() == defaultOutputs(before);
    if (text_.error.empty()) {
        table_ = trelo::readTable(text_.text, tableFileName(dataFile_), std::nullopt, std::nullopt,
                                  static_cast<std::size_t>(startLine_->value() - 1));
    } else {
        // An unreadable file leaves an empty table carrying its error and file name, so the
        // preview names the file and the check reports why.
        table_ = {};
        table_.table.fileName = tableFileName(dataFile_);
        table_.error = text_.error;
    }
    showPreview();
    const std::size_t columns = table_.table.names.size();
    if (defaults) {
        // Blocked so neither setText remarks or rechecks a half-updated pair; both steps run once
        // below.
        const QSignalBlocker blockInputs(inputs_);
        const QSignalBlocker blockOutputs(outputs_);
        inputs_->setText(defaultInputs(columns));
        outputs_->setText(defaultOutputs(columns));
    }
    markColumns();
    showChecks();
}

void ImportDialog::showPreview()
{
    const DataTable& table = table_.table;
    // At most PreviewRows rows are shown; clear() also drops the header labels, which markColumns
    // sets again.
    const std::size_t rows = std::min(table.rows.size(), PreviewRows);
    model_->clear();
    model_->setColumnCount(static_cast<int>(table.names.size()));
    model_->setRowCount(static_cast<int>(rows));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < table.names.size(); ++c)
            model_->setItem(static_cast<int>(r), static_cast<int>(c),
                            new QStandardItem(QString::fromStdString(table.rows[r][c])));
    previewLabel_->setText("&Preview of " + QString::fromStdString(table.fileName) +
                           ", the first rows:");
}

void ImportDialog::markColumns()
{
    const DataTable& table = table_.table;
    const ColumnChoice inputs = chooseColumns(inputs_->text().toStdString(), table);
    const ColumnChoice outputs = chooseColumns(outputs_->text().toStdString(), table);
    for (std::size_t c = 0; c < table.names.size(); ++c) {
        QString label = QString::fromStdString(table.names[c]);
        const auto has = [c](const ColumnChoice& chosen) {
            return chosen.ok() && std::find(chosen.columns.begin(), chosen.columns.end(), c) !=
                                      chosen.columns.end();
        };
        // A column chosen as both input and output is marked input only; a choice that does not
        // parse marks nothing on its side.
        if (has(inputs))
            label += "\n(input)";
        else if (has(outputs))
            label += "\n(output)";
        model_->setHeaderData(static_cast<int>(c), Qt::Horizontal, label);
    }
}

void ImportDialog::showChecks()
{
    // The full check runs on every edit, so with a second file chosen that file is read again each
    // time.
    status_->setText(QString::fromStdString(check().text));
}

ImportDialog::Choice ImportDialog::choice() const
{
    Choice chosen;
    chosen.choice.inputs = inputs_->text().toStdString();
    chosen.choice.outputs = outputs_->text().toStdString();
    chosen.choice.skipLines = static_cast<std::size_t>(startLine_->value() - 1);
    chosen.choice.skipMissing = skipMissing_->isChecked();
    // The held-out share's error or the missing second file's comes first; chooseValidation adds
    // its own only when there is none.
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

// Every check the import makes, on the table as read and the second file, without touching the
// program's generator: the rows are drawn with the dialog's own seed.
ImportDialog::Check ImportDialog::check() const
{
    const Choice chosen = choice();
    // Checks run in order and the first failure is returned: the choices, the table as read, the
    // second file, then the import itself.
    if (!chosen.error.empty())
        return {false, chosen.error, std::nullopt};
    if (!table_.ok())
        return {false, table_.error, std::nullopt};
    std::optional<DataTable> other;
    if (chosen.choice.rows == EstimateRows::File) {
        TableResult rows = readTableFile(*chosen.estimateFile, std::nullopt, std::nullopt,
                                         chosen.choice.skipLines, FileKinds::RegularOnly);
        if (!rows.ok())
            return {false, rows.error, std::nullopt};
        other = std::move(rows.table);
    }
    // A local generator whose seed source always returns seed_, so each check draws the same
    // held-out and validation rows and the program's generator is untouched.
    Random random;
    random.setSeedSource([seed = seed_] { return seed; });
    const ImportedData imported = importData(table_.table, chosen.choice, random, other);
    if (!imported.ok())
        return {false, imported.error, std::nullopt};
    // The second table travels with a passing check so OK can keep it.
    return {true, rowCounts(imported), std::move(other)};
}

void ImportDialog::drawWith(std::uint32_t seed)
{
    // Rechecks at once so the status shows the counts and refusals of the new draw.
    seed_ = seed;
    showChecks();
}

void ImportDialog::chooseValidation(Choice& chosen) const
{
    const std::string text = validation_->text().trimmed().toStdString();
    const auto share = validationShareValue(text);
    if (!share) {
        if (chosen.error.empty())
            chosen.error =
                "Validation share: '" + text + "' is not 0 or a number above 0 and below 1";
        // A refused validation share leaves choice.validation as it was.
        return;
    }
    chosen.choice.validation = *share;
}

}  // namespace trelo
