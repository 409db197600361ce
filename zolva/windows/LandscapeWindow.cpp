/*
 * Lets the user pick two unknowns and shows the last run's landscape over them, with a status line
 * that explains the picture. `draw` does all the work. It refills the choosers, blanks the
 * picture, returns early with a message when there is nothing to draw, and otherwise computes the
 * landscape, paints it through `LandscapePicture` and builds the status text. Drawing happens when
 * the window is shown, when a chooser changes, and on `refresh` while the window is visible.
 * `filling_` keeps the choosers' own signals from starting a redraw while `draw` is refilling
 * them. Save writes the last picture that was drawn successfully.
 */
#include "zolva/windows/LandscapeWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "shared/Logic/Elements.h"
#include "shared/QtElements/FileChooser.h"
#include "shared/QtElements/QtText.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/LandscapeView.h"
#include "zolva/windows/LandscapePicture.h"

namespace zolva {

namespace {

QComboBox* chooser(QWidget& owner, const char* name)
{
    auto* box = new QComboBox(&owner);
    box->setObjectName(QString::fromUtf8(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// For example, 1 gives "1 point" and 3 gives "3 points".
std::string pointsText(std::size_t n)
{
    return intToText(static_cast<std::int64_t>(n)) + (n == 1 ? " point" : " points");
}

}  // namespace

LandscapeWindow::LandscapeWindow(const DisplayHandlers& handlers, UserDialogs& dialogs,
                                 FileChooser& files, QWidget* owner)
    : QWidget(owner, Qt::Window), handlers_(handlers), dialogs_(dialogs), files_(files)
{
    setObjectName(QStringLiteral("Landscape"));
    setWindowTitle(QStringLiteral("Zolva Landscape"));
    comboX_ = chooser(*this, "ComboX");
    comboY_ = chooser(*this, "ComboY");
    save_ = new QPushButton(QStringLiteral("Save &Picture..."), this);
    save_->setObjectName(QStringLiteral("BtSavePic"));
    map_ = new QLabel(this);
    map_->setObjectName(QStringLiteral("LandscapeMap"));
    // The label is fixed at the picture's size, so the window does not resize as pictures change.
    map_->setFixedSize(PictureWidth, PictureHeight);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelLandscape"));
    status_->setWordWrap(true);
    // Keeping room for four lines stops the layout from jumping as the status text grows or
    // shrinks.
    status_->setMinimumHeight(4 * status_->fontMetrics().lineSpacing());
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    auto* acrossLabel = new QLabel(QStringLiteral("&Across:"), this);
    // The buddies let the "&" shortcuts Alt+A and Alt+U focus the choosers.
    acrossLabel->setBuddy(comboX_);
    auto* upLabel = new QLabel(QStringLiteral("&Up:"), this);
    upLabel->setBuddy(comboY_);
    top->addWidget(acrossLabel);
    top->addWidget(comboX_);
    top->addSpacing(12);
    top->addWidget(upLabel);
    top->addWidget(comboY_);
    top->addStretch();
    top->addWidget(save_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(map_);
    column->addWidget(status_);

    for (QComboBox* box : {comboX_, comboY_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                draw();
        });
    connect(save_, &QPushButton::clicked, this, &LandscapeWindow::SavePicClick);
}

QString LandscapeWindow::status() const
{
    return status_->text();
}

void LandscapeWindow::refresh()
{
    // A hidden window does not draw; `showEvent` draws when it next appears.
    if (isVisible())
        draw();
}

void LandscapeWindow::chooseFirstTwo()
{
    firstTwo_ = true;
    refresh();
}

void LandscapeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    draw();
}

// The letters of the unknowns in use; the choices kept where the letters are still there.
void LandscapeWindow::fillChoosers()
{
    const Problem& problem = handlers_.problem();
    QStringList letters;
    for (int u = 0; u < problem.conditions.NofUkw; ++u)
        letters << qtText(shownLetter(problem.unknowns[u]));
    QString wasX = comboX_->currentText();
    QString wasY = comboY_->currentText();
    // The first two letters are taken when asked for, when either choice is no longer an unknown,
    // or when both choices are the same. For example, with x, y, z and a choice of z and y,
    // cutting the unknowns to two gives x and y. With a single unknown, `value(1)` gives an empty
    // text.
    if (firstTwo_ || !letters.contains(wasX) || !letters.contains(wasY) || wasX == wasY) {
        wasX = letters.value(0);
        wasY = letters.value(1);
        firstTwo_ = false;
    }
    filling_ = true;
    for (QComboBox* box : {comboX_, comboY_}) {
        box->clear();
        box->addItems(letters);
    }
    comboX_->setCurrentText(wasX);
    comboY_->setCurrentText(wasY);
    filling_ = false;
}

void LandscapeWindow::draw()
{
    fillChoosers();
    const Problem& problem = handlers_.problem();
    // The picture is blanked and Save disabled first, so each early return below leaves a white
    // map that cannot be saved.
    picture_ = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    map_->setPixmap(QPixmap::fromImage(picture_));
    save_->setEnabled(false);
    if (!handlers_.runShown() || problem.conditions.NofUkw == 0) {
        status_->setText(QStringLiteral("Solve to draw the landscape of the function."));
        return;
    }
    if (problem.conditions.NofUkw < 2) {
        status_->setText(QStringLiteral(
            "The landscape needs a function of two unknowns or more; this one has one."));
        return;
    }
    // The choosers list the unknowns in order, so a chooser's index is the unknown's slot.
    const int xSlot = comboX_->currentIndex();
    const int ySlot = comboY_->currentIndex();
    if (xSlot == ySlot) {
        status_->setText(QStringLiteral("Choose two different unknowns, across and up."));
        return;
    }
    std::optional<RunLandscape> land;
    // Any `std::exception` from the computation becomes the status message, and the map stays
    // blank.
    try {
        land = ComputeRunLandscape(problem, handlers_.report(), handlers_.engine().lastRun(), xSlot,
                                   ySlot, LandscapeDefaultGrid);
    } catch (const std::exception& error) {
        status_->setText(QStringLiteral("The landscape cannot be drawn: ") +
                         QString::fromUtf8(error.what()));
        return;
    }
    const LandscapePicture drawn(*land, picture_.size(), comboX_->currentText(),
                                 comboY_->currentText());
    // The picture is copied out because `drawn` ends with this function.
    picture_ = drawn.image();
    map_->setPixmap(QPixmap::fromImage(picture_));
    save_->setEnabled(true);

    std::string text = "The function over " + comboX_->currentText().toStdString() + " and " +
                       comboY_->currentText().toStdString() + ", " +
                       (land->best ? "the others held at the best point (ringed)"
                                   : "the others held at the middle of their bounds") +
                       "; dots: the last generation.";
    if (const std::string source = handlers_.sourceNote(); !source.empty())
        text += " " + source + ".";
    if (problem.constraints[0].used || problem.constraints[1].used)
        text += " Hatched: where a constraint is not met (/ constraint 1, \\ constraint 2).";
    if (drawn.scale().clipped)
        text += " Colours span the central 96 % of the values, " +
                groupedNumberText(drawn.scale().low, 6, 4) + " to " +
                groupedNumberText(drawn.scale().high, 6, 4) +
                "; values beyond take the end colours.";
    std::size_t faults = 0;
    // Faulted grid points are counted for the status line. `firstFault` adds the first fault's
    // text.
    for (const LandscapePoint& p : land->grid.points)
        faults += p.fault ? 1 : 0;
    if (faults > 0)
        text += " " + intToText(static_cast<std::int64_t>(faults)) + " of " +
                pointsText(land->grid.points.size()) +
                " could not be evaluated (dark grey, cross-hatched): " + land->grid.firstFault;
    status_->setText(qtText(text));
}

void LandscapeWindow::SavePicClick()
{
    const std::optional<std::string> name =
        files_.chooseSaveFile({"Save Picture", "Landscape.png", "png", "PNG pictures (*.png)"});
    if (!name)
        return;
    // A cancelled dialog does nothing. A failed write is reported through `dialogs_`, and the
    // picture is kept.
    if (!picture_.save(qtText(*name), "PNG"))
        dialogs_.showMessage("Cannot save the picture to \"" + *name + "\".");
}

}  // namespace zolva
