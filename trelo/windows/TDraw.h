#pragma once
// The window "Connections": the network's layers as columns of circles joined by lines, for the
// node counts of the main window's fields.
#include <QImage>
#include <QWidget>

#include "platform/Elements.h"

namespace trelo {

class TDraw : public QWidget {
    Q_OBJECT
public:
    struct Source {
        const Field& inputs;
        const Field& hidden;
        const Field& outputs;
        const CheckBox& useBias;
    };

    TDraw(Source source, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the window and draws the diagram anew for the current counts. ConversionError for a
    // count that is not an integer; a message for a layer larger than the network can hold. The
    // window is shown in either case and keeps its previous picture.
    void CnnctDrawing();

    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
    UserDialogs& dialogs_;
    QImage picture_;
};

}  // namespace trelo
