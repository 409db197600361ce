#pragma once
// "File > Import Data...": the first rows of a table file under its header's names, the input
// and output columns (by name or number; by default every column but the last, and the last),
// the line the table starts at, whether rows with missing cells are skipped, the rows to estimate
// (none, a held-out share of the rows, or the rows of a second file) and the validation share of
// the training rows. Below, the number of rows and what OK would refuse; OK refuses inside the
// dialog, keeping every choice. The file is read once, as the dialog opens, and the second file
// at each check; a window reads regular files only, so a pipe or a device cannot hold it. What
// OK accepts are the tables the dialog checked: a file changed meanwhile is not read again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "platform/Random.h"
#include "trelo/table/DataImport.h"
#include "trelo/table/DataTable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

namespace trelo {

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // Rows of the file that the preview shows.
    static constexpr std::size_t PreviewRows = 20;

    // `dataFile`: the table file's path; `chooseFile` asks for the second file (nullopt: none).
    ImportDialog(std::string dataFile, std::function<std::optional<std::string>()> chooseFile,
                 QWidget* parent = nullptr);

    // Why the table file could not be read as the dialog opened (no such file, a pipe...);
    // empty when it was read.
    const std::string& fileError() const { return text_.error; }

    // The columns and rows chosen, or what is wrong with them (the share's text).
    struct Choice {
        ImportChoice choice;
        std::optional<std::string> estimateFile;
        std::string error;
    };
    Choice choice() const;
    // What OK would do with the choice: the rows it would read, or what it would refuse.
    struct Check {
        bool ok = false;
        std::string text;
        std::optional<DataTable> estimateTable;  // the second file as the check read it
    };
    Check check() const;
    // After OK: the table of the chosen line and the second file's, as the dialog checked them.
    const DataTable& table() const { return table_.table; }
    const std::optional<DataTable>& estimateTable() const { return accepted_.estimateTable; }
    // The seed the check draws the held-out and validation rows with: the import after OK,
    // reseeded with it, draws the same rows, so what the check refuses for a draw it would too.
    void drawWith(std::uint32_t seed);
    std::uint32_t seed() const { return seed_; }

private:
    void readTable();  // the file from the chosen line, into the preview
    void showPreview();
    void markColumns();  // the header says which columns are inputs and outputs
    void showChecks();
    void layOut(QWidget* browse, QWidget* buttons);
    void chooseValidation(Choice& chosen) const;  // the validation share into `chosen`

    std::string dataFile_;
    std::uint32_t seed_ = 0;  // until drawWith: the same draw at every check
    TableText text_;  // the file's text, read once
    TableResult table_;  // the text's table from the chosen line
    Check accepted_;  // the check OK passed
    QStandardItemModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QLineEdit* inputs_ = nullptr;
    QLineEdit* outputs_ = nullptr;
    QSpinBox* startLine_ = nullptr;
    QCheckBox* skipMissing_ = nullptr;
    QRadioButton* none_ = nullptr;
    QRadioButton* heldOut_ = nullptr;
    QRadioButton* file_ = nullptr;
    QLineEdit* share_ = nullptr;
    QLineEdit* estimateFile_ = nullptr;
    QLineEdit* validation_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace trelo
