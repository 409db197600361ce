#pragma once
// The window "Response" (Graph > Response): for the trained or opened network and a chosen
// output, the profiles of the inputs and the map over two of them around a current point, the
// estimate there, its distance to the nearest training row, and Best Setting, which moves the
// current point to the setting Zolva's robust search finds.
#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "trelo/handlers/DisplayHandlers.h"
#include "trelo/windows/ResponsePicture.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace trelo {

class TResponse : public QWidget {
    Q_OBJECT
public:
    explicit TResponse(const DisplayHandlers& handlers, QWidget* parent = nullptr);

    // Shows the window for the network as it is now: the current point at the middle of the
    // ranges, output 1 and the map over inputs 1 and 2.
    void ShowResponse();
    // After a Train, an Open Network or All Clear: an open window follows the network.
    void FollowData();

    void setPoint(const std::vector<Extended>& point);  // redraws every plot
    void BtBestClick();  // Best Setting
    void BtSavePictureClick(const std::optional<QString>& fileName);  // PNG

    const QImage& picture() const { return picture_; }
    const ResponseView& view() const { return view_; }
    const ResponseLayout& layout() const { return layout_; }
    QString status() const;

protected:
    void mousePressEvent(class QMouseEvent* event) override;

private:
    bool networkReady() const;
    void rebuild();  // the choosers after a new network
    void redraw();
    std::vector<Extended> pointTyped(bool& ok) const;

    const DisplayHandlers& handlers_;
    QComboBox* ComboOutput;
    QComboBox* ComboAcross;
    QComboBox* ComboUp;
    QLineEdit* EditPoint;
    QLineEdit* EditRegion;
    QPushButton* BtBest;
    QPushButton* BtSavePicture;
    QLabel* LabelEstimate;
    QLabel* PictureLabel;
    ResponseView view_;
    ResponseLayout layout_;
    QImage picture_;
    ValueRows training_, heldOut_;
    std::string bestText_;
};

}  // namespace trelo
