#pragma once
// Ctrl+C in a result field copies the whole result with every digit, where the field would copy
// only its selected, rounded text.
#include <functional>

#include <QObject>
#include <QString>

class QLineEdit;

namespace zolva {

class ResultCopy : public QObject {
public:
    // Filters `field`'s keys while the field lives; `text` gives what Ctrl+C copies (nothing
    // while it is empty).
    ResultCopy(QLineEdit& field, std::function<QString()> text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QString()> text_;
};

}  // namespace zolva
