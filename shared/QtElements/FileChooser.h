#pragma once
// Asks the user for a file name to open or to save; std::nullopt when the user cancelled.
// Windows take a FileChooser& so that tests can answer with scripted names.
#include <optional>
#include <string>

// What a save dialog saves: its caption, which also tells one kind of file from another; the
// name it proposes until a file of this kind was chosen ("Network.txt"); the extension it adds
// to a typed name that has none ("txt"); and the files it lists ("CSV file (*.csv);;All files
// (*)"; empty: the chooser's own).
struct SaveTarget {
    std::string caption;
    std::string proposedName;
    std::string extension;
    std::string filter = {};
};

// What an open dialog opens: its caption, which also tells one kind of file from another, and the
// files it lists (empty: the chooser's own).
struct OpenTarget {
    std::string caption;
    std::string filter = {};
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> chooseOpenFile(const std::string& caption) = 0;
    virtual std::optional<std::string> chooseSaveFile(const SaveTarget& target) = 0;
    // An open dialog that lists the target's files; a chooser without filters opens as
    // chooseOpenFile does.
    virtual std::optional<std::string> chooseOpenFileOf(const OpenTarget& target)
    {
        return chooseOpenFile(target.caption);
    }
};
