#pragma once
// "File > Import Data...": the first rows of a table file under its header's names, the input
// and output columns (by name or number; by default every column but the last, and the last),
// the rows to estimate (none, a held-out share of the rows, or the rows of a second file) and the
// validation share of the training rows.
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "trelo/table/DataImport.h"
#include "trelo/table/DataTable.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace trelo {

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // Rows of the file that the preview shows.
    static constexpr std::size_t PreviewRows = 20;

    // `preview`: the file's first rows; `chooseFile` asks for the second file (nullopt: none).
    ImportDialog(const DataTable& preview, std::function<std::optional<std::string>()> chooseFile,
                 QWidget* parent = nullptr);

    // The columns and rows chosen, or what is wrong with them (the share's text).
    struct Choice {
        ImportChoice choice;
        std::optional<std::string> estimateFile;
        std::string error;
    };
    Choice choice() const;

private:
    void markColumns();  // the header says which columns are inputs and outputs
    void chooseValidation(Choice& chosen) const;  // the validation share into `chosen`

    DataTable preview_;
    QStandardItemModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* inputs_ = nullptr;
    QLineEdit* outputs_ = nullptr;
    QRadioButton* none_ = nullptr;
    QRadioButton* heldOut_ = nullptr;
    QRadioButton* file_ = nullptr;
    QLineEdit* share_ = nullptr;
    QLineEdit* estimateFile_ = nullptr;
    QLineEdit* validation_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace trelo
