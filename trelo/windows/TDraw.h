#pragma once
// The window "Connections": the network's layers as columns of circles joined by lines, for the
// node counts of the main window's fields.
#include <QImage>
#include <QWidget>

#include "Elements.h"

class TDraw : public QWidget {
    Q_OBJECT
public:
    struct Source {
        const Field& inputs;
        const Field& hidden;
        const Field& outputs;
        const CheckBox& useBias;
    };

    explicit TDraw(Source source, QWidget* parent = nullptr);

    // Shows the window and draws the diagram anew for the current counts. ConversionError for a
    // count that is not an integer; the window is shown and keeps its previous picture then.
    void CnnctDrawing();

    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
    QImage picture_;
};
