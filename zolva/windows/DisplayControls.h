#pragma once
// The controls of the main window's client area, created from the window's table and placed as
// the window is designed. Every control carries its name as objectName.
#include <map>
#include <string>
#include <string_view>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace zolva {

// The height of the warning line under the formulas: the window is that much taller than the
// frames below the formulas were first designed for.
inline constexpr int WarningLineHeight = 16;
// The height of the note line under the run options, which the window adds at its foot.
inline constexpr int NoteLineHeight = 20;

class DisplayControls {
public:
    // Creates the controls on `client` with their positions, kinds, alignments, hints and tab
    // order.
    explicit DisplayControls(QWidget& client);

    // The table's controls by their names.
    QLineEdit& field(std::string_view name) const;
    QCheckBox& checkBox(std::string_view name) const;
    QButtonGroup& radioGroup(std::string_view name) const;  // the items by index: 0, 1 and 2
    QPushButton& button(std::string_view name) const;
    QProgressBar& gauge(std::string_view name) const;
    // The formula warnings, under the formulas.
    QLabel& LabelWarnings() const { return *LabelWarnings_; }

private:
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QButtonGroup*, std::less<>> groups_;
    QLabel* LabelWarnings_ = nullptr;
};

}  // namespace zolva
