#pragma once
// The landscape window `Landscape` (Graph > Landscape): the function of the last run over two
// chosen unknowns, the others held at the best point, with the constraints' infeasible sides,
// the best point and the last generation marked. It redraws after every run, Continue, load and
// All Clear while it is shown, and when it is shown.
#include <QImage>
#include <QString>
#include <QWidget>

class FileChooser;
class QComboBox;
class QLabel;
class QPushButton;
class UserDialogs;

namespace zolva {

class DisplayHandlers;

class LandscapeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int PictureWidth = 600;
    static constexpr int PictureHeight = 460;

    // A window of its own, owned by `owner` (the main window); the others outlive it.
    LandscapeWindow(const DisplayHandlers& handlers, UserDialogs& dialogs, FileChooser& files,
                    QWidget* owner);

    // Draws the last run again (the unknowns to choose from may have changed).
    void refresh();
    // The next drawing is over the first two unknowns (a problem exported from Trelo).
    void chooseFirstTwo();
    // "Save Picture...": the window's picture as PNG.
    void SavePicClick();

    QComboBox& ComboX() { return *comboX_; }
    QComboBox& ComboY() { return *comboY_; }
    const QImage& picture() const { return picture_; }
    QString status() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillChoosers();
    void draw();

    const DisplayHandlers& handlers_;
    UserDialogs& dialogs_;
    FileChooser& files_;
    QComboBox* comboX_ = nullptr;
    QComboBox* comboY_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* map_ = nullptr;
    QLabel* status_ = nullptr;
    QImage picture_;
    bool firstTwo_ = false;
    bool filling_ = false;  // the choosers are being refilled: no drawing on their signals
};

}  // namespace zolva
