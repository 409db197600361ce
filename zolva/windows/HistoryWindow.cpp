/*
 * Shows the run history as a read-only table with one row per entry of `RunHistory`, in the same
 * order, so a table row number is also an index into `history_.rows()`. `refresh` appends only the
 * entries the table does not show yet and then widens the window to fit. Copy, Load and Save all
 * read the rows back from `history_` rather than from the cells' texts. Load hands a row to the
 * `load_` callback, which does nothing until `setLoader` is called. Save writes through `files_`
 * and `dialogs_`, which are either the caller's or the window's own.
 */
#include "zolva/windows/HistoryWindow.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/TextLines.h"
#include "shared/Logic/Elements.h"
#include "shared/QtElements/QtText.h"
#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"
#include "zolva/handlers/RunHistory.h"

namespace zolva {

// Ctrl+C in the table copies the selected rows, where the table itself would copy one cell.
class HistoryWindow::CopyKey : public QObject {
public:
    // Parenting to the window makes Qt delete the filter with it, and the window keeps no pointer
    // to it.
    explicit CopyKey(HistoryWindow& window) : QObject(&window), window_(window)
    {
        window.GridHistory->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a key press that matches the platform's Copy sequence is taken; every other event
        // goes on to the table.
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return QObject::eventFilter(watched, event);
        window_.copyRows();
        // Returning true consumes the key, so the table does not also run its own one-cell copy.
        return true;
    }

private:
    HistoryWindow& window_;
};

namespace {

// Text columns read from the left; numbers from the right.
bool leftAligned(int column)
{
    // Alignment is chosen by the column's head text; the last column reads from the left whatever
    // its head says.
    const std::string head = HistoryColumns[column];
    return head == "Time" || head == "Method" || head == "End" || head == HistoryColumns.back();
}

}  // namespace

// `dialogs_` and `files_` are bound to either the given objects or to `messageBoxes_` and
// `saveDialog_`, which come earlier in the member order and so already exist at that point.
HistoryWindow::HistoryWindow(const RunHistory& history, QWidget* owner, UserDialogs* dialogs,
                             FileChooser* files)
    : QWidget(owner, Qt::Window), history_(history), messageBoxes_(*this, QStringLiteral("Zolva")),
      saveDialog_(*this, QStringLiteral("CSV files (*.csv);;All files (*)")),
      dialogs_(dialogs ? *dialogs : messageBoxes_), files_(files ? *files : saveDialog_)
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(QStringLiteral("Zolva History"));
    closeOnEscape(*this);
    setFont(windowFont(WindowFace::Tahoma, 8));

    GridHistory = new QTableWidget(0, static_cast<int>(HistoryColumns.size()), this);
    GridHistory->setObjectName(QStringLiteral("GridHistory"));
    QStringList heads;
    for (const char* head : HistoryColumns)
        heads << QString::fromUtf8(head);
    GridHistory->setHorizontalHeaderLabels(heads);
    GridHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selecting whole rows, with Shift and Ctrl ranges, lets `copyRows` use `selectedRows`, which
    // returns only rows whose every cell is selected.
    GridHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridHistory->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    GridHistory->horizontalHeader()->setStretchLastSection(true);

    BtHstSave = new QPushButton(QStringLiteral("Save..."), this);
    BtHstSave->setObjectName(QStringLiteral("BtHstSave"));
    BtHstSave->setToolTip(QStringLiteral("save every row as CSV text"));
    connect(BtHstSave, &QPushButton::clicked, this, &HistoryWindow::BtHstSaveClick);
    BtHstLoad = new QPushButton(QStringLiteral("Load"), this);
    BtHstLoad->setObjectName(QStringLiteral("BtHstLoad"));
    BtHstLoad->setToolTip(
        QStringLiteral("load the selected row's problem, method, options and seed into the main "
                       "window: Solve repeats that run"));
    connect(BtHstLoad, &QPushButton::clicked, this, &HistoryWindow::BtHstLoadClick);
    // The slot takes no arguments, so the clicked cell's row and column are dropped and it reads
    // the table's current row.
    connect(GridHistory, &QTableWidget::cellDoubleClicked, this, &HistoryWindow::BtHstLoadClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtHstLoad);
    buttons->addWidget(BtHstSave);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(GridHistory);
    layout->addLayout(buttons);
    resize(940, 260);

    new CopyKey(*this);
}

HistoryWindow::~HistoryWindow() = default;

// Counts decide what is new. For example, with 3 rows shown and 5 in the history, rows 3 and 4 are
// inserted, and equal counts return before any resizing.
void HistoryWindow::refresh()
{
    const std::vector<HistoryRow>& rows = history_.rows();
    const int shown = GridHistory->rowCount();
    if (shown == static_cast<int>(rows.size()))
        return;
    for (int r = shown; r < static_cast<int>(rows.size()); ++r) {
        GridHistory->insertRow(r);
        const std::vector<std::string> texts = historyTexts(rows[r]);
        for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
            auto* item = new QTableWidgetItem(qtText(texts[column]));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (leftAligned(column) ? Qt::AlignLeft : Qt::AlignRight));
            GridHistory->setItem(r, column, item);
        }
    }
    // The columns are sized to their texts first, because `fitColumns` adds up these section
    // sizes.
    GridHistory->resizeColumnsToContents();
    GridHistory->scrollToBottom();
    fitColumns();
}

// The window widens, up to the screen's width, until every column shows whole.
void HistoryWindow::fitColumns()
{
    const QHeaderView& columns = *GridHistory->horizontalHeader();
    // The width the table needs is its row header, both frame edges, a vertical scroll bar, then
    // every column but the last.
    int wanted = GridHistory->verticalHeader()->width() + 2 * GridHistory->frameWidth() +
                 GridHistory->verticalScrollBar()->sizeHint().width();
    const int last = columns.count() - 1;
    for (int column = 0; column < last; ++column)
        wanted += columns.sectionSize(column);
    // The last column stretches over what is left: its own width is what its texts need.
    const int padding = 2 * fontMetrics().height();
    // The last column's need is the wider of its head text (in the header's font) and its longest
    // cell text, plus two line heights of padding.
    int lastWidth =
        columns.fontMetrics().horizontalAdvance(GridHistory->horizontalHeaderItem(last)->text());
    for (int row = 0; row < GridHistory->rowCount(); ++row)
        lastWidth = std::max(lastWidth,
                             fontMetrics().horizontalAdvance(GridHistory->item(row, last)->text()));
    wanted += lastWidth + padding;
    // `outside` is the layout's margins around the table, so `fit` is a whole-window width.
    const int outside = width() - GridHistory->width();
    int fit = wanted + outside;
    // The width is capped at the screen's available width. For example, a need of 1100 on a
    // 1000-pixel screen gives 1000.
    if (const QScreen* shown = screen())
        fit = std::min(fit, shown->availableGeometry().width());
    // The window only ever grows here. A fit of 900 against the 940-pixel start leaves it as it
    // is.
    if (fit > width())
        resize(fit, height());
}

void HistoryWindow::copyRows()
{
    QModelIndexList selected = GridHistory->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // `selectedRows` lists rows in the order they were selected; sorting model indexes puts them
    // back into table order.
    std::sort(selected.begin(), selected.end());
    std::vector<HistoryRow> rows;
    for (const QModelIndex& index : selected)
        rows.push_back(history_.rows()[index.row()]);
    // Save passes `true` and writes the column heads, while the clipboard gets `false`.
    QApplication::clipboard()->setText(qtText(historyCsv(rows, false)));
}

void HistoryWindow::BtHstLoadClick()
{
    const int row = GridHistory->currentRow();
    // `currentRow` is -1 when no row is current, and an empty `load_` means no loader has been
    // set; both cases do nothing.
    if (load_ && row >= 0 && row < static_cast<int>(history_.rows().size()))
        load_(history_.rows()[static_cast<std::size_t>(row)]);
}

void HistoryWindow::BtHstSaveClick()
{
    // A cancelled dialog returns no name and nothing is written. Errors from the write go to
    // `dialogs_` through `runHandler`.
    runHandler(dialogs_, [this] {
        if (const std::optional<std::string> name =
                files_.chooseSaveFile({"Save History", "History.csv", "csv"}))
            writeTextFile(*name, historyCsv(history_.rows(), true));
    });
}

}  // namespace zolva
