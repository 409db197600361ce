#pragma once
// The single-line edit field of both programs: a QLineEdit whose text sits at the left, the
// right or the centre, mirrored when the widget is laid out right to left.
#include <QLineEdit>

class TVyEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ alignment WRITE setAlignment)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TVyEdit(QWidget* parent = nullptr);

    // Our alignment hides QLineEdit::alignment(); QLineEdit::setAlignment(Qt::Alignment) stays
    // reachable as an overload, but it bypasses the mirroring and is not reflected here.
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);  // the same value again does nothing
    using QLineEdit::setAlignment;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAlignment();

    TAlignment alignment_ = taLeftJustify;
};
