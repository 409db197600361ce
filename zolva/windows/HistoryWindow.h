#pragma once
// The run history `History`: a table row per run, Ctrl+C copying the selected rows as CSV text,
// "Save..." writing every row with the column heads to a CSV file, and "Load" (or a double
// click) loading a row's problem back into the main window.
#include <functional>

#include <QWidget>

#include "shared/QtElements/QtDialogs.h"
#include "shared/QtElements/QtFileChooser.h"

class QPushButton;
class QTableWidget;

namespace zolva {

class RunHistory;
struct HistoryRow;

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the main window). Errors go to `dialogs` and the
    // save dialog is `files` where given (tests answer through them), otherwise to the window's
    // own message boxes and file dialog. All outlive the window.
    HistoryWindow(const RunHistory& history, QWidget* owner, UserDialogs* dialogs = nullptr,
                  FileChooser* files = nullptr);
    ~HistoryWindow() override;

    // Adds the rows that the history gained since the last call.
    void refresh();
    // Copies the selected rows, in table order, to the clipboard as CSV lines.
    void copyRows();
    // "Save...": every row with the column heads, to the file the save dialog names.
    void BtHstSaveClick();
    // "Load": hands the current row to the loader.
    void BtHstLoadClick();
    // What loads a row back into the main window.
    void setLoader(std::function<void(const HistoryRow&)> load) { load_ = std::move(load); }

    QTableWidget& table() { return *GridHistory; }

private:
    class CopyKey;
    void fitColumns();

    const RunHistory& history_;
    QtDialogs messageBoxes_;
    QtFileChooser saveDialog_;
    UserDialogs& dialogs_;
    FileChooser& files_;
    QTableWidget* GridHistory = nullptr;
    QPushButton* BtHstSave = nullptr;
    QPushButton* BtHstLoad = nullptr;
    std::function<void(const HistoryRow&)> load_;
};

}  // namespace zolva
