#pragma once
// The single-line edit field of both programs: a QLineEdit whose text sits at the left, the
// right or the centre, mirrored when the widget is laid out right to left.
//
// A text too long for the field shows its start, whatever the alignment, whenever the field is
// not being edited (a number's sign stays in sight), and its tool tip shows the whole text, above
// the field's own hint where one is set.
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

    // Whether the whole text is in sight, as QLineEdit lays it out.
    bool textFits() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyAlignment();

    TAlignment alignment_ = taLeftJustify;
};
