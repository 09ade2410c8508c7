#pragma once
// List controls: combo boxes, list boxes (plain and with check boxes), tree views and the file,
// folder and drive lists.
#include "platform/ui/Control.h"

#include <string>
#include <vector>

namespace ui {

// Combo box. Items carry item data (the codes). ListIndex -1 = no selection (and, in the
// drop-down list style, an empty text). Click fires whenever ListIndex changes, by the user or
// by the program; Change fires when the text changes by typing (editable styles).
class ComboBox : public Control {
public:
    enum class Style { DropDownCombo = 0, Simple = 1, DropDownList = 2 };
    ComboBox(Form& form, std::string name);
    Style style() const { return style_; }
    void setStyle(Style style);

    void addItem(std::string text, long itemData = 0);
    void insertItem(int index, std::string text, long itemData = 0);
    void removeItem(int index);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int index) const;
    long itemData(int index) const;
    void setItemData(int index, long data);
    // The first item holding this item data, -1 when none.
    int findItemData(long data) const;

    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // -1 clears the selection
    std::string text() const;
    void setText(const std::string& text);  // editable styles; a list style selects a match

    std::function<void()> onDropDown;

protected:
    bool handleKeyDown(int keyCode, int shift) override;
    void handleChar(int keyAscii) override;
    void focusArrived(bool byKeyboard) override;

private:
    struct Item {
        std::string text;
        long data;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;
    std::string text_;
    Style style_ = Style::DropDownCombo;
    bool replacePending_ = false;
};

// List box, optionally with check boxes. ItemCheck fires when an item's check changes, by the
// user or by the program (forms filling the list guard against it themselves).
class ListBox : public Control {
public:
    enum class Style { Standard, CheckBox };
    ListBox(Form& form, std::string name);
    Style style() const { return style_; }
    void setStyle(Style style);
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool on) { multiSelect_ = on; }

    void addItem(std::string text, long itemData = 0);
    void removeItem(int index);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int index) const;
    long itemData(int index) const;
    void setItemData(int index, long data);
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // raises Click when it changes
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int selCount() const;
    std::string text() const;  // the text of the ListIndex item

    std::function<void(int index)> onItemCheck;

    // User input, as a host feeds it: a click on an item (toggles its check in the check style).
    void userClickItem(int index);

protected:
    bool handleKeyDown(int keyCode, int shift) override;
    void handleChar(int keyAscii) override;

private:
    struct Item {
        std::string text;
        long data;
        bool selected;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;
    Style style_ = Style::Standard;
    bool multiSelect_ = false;
};

// Tree view. As yet only what the forms ask of one: it is found by name and class ("TreeView")
// among a form's controls and takes the focus; its nodes come with the first form that fills one.
class TreeView : public Control {
public:
    TreeView(Form& form, std::string name);
};

// File, folder and drive lists over the real file system. The file list shows the files of
// `path` matching `pattern` ("*.txt;*.lst"), sorted by name; the folder list the folders of
// `path`; the drive list the mount roots ("/" at least).
class FileSystemList : public Control {
public:
    FileSystemList(Form& form, std::string name, Kind kind);  // FileList, DirList or DriveList
    const std::string& path() const { return path_; }
    void setPath(std::string path);  // re-reads; raises Change (PathChange) when it changes
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    // The drive list's selection; on this system the root of the path ("/").
    std::string drive() const { return "/"; }
    void refresh();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int index) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // raises Click
    std::string fileName() const;  // the selected item, "" when none
    // False when the last read of the folder failed (missing folder, no permission).
    bool readable() const { return readable_; }

private:
    std::string path_ = ".", pattern_ = "*.*";
    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool readable_ = true;
};

class FileListBox : public FileSystemList {
public:
    FileListBox(Form& form, std::string name) : FileSystemList(form, std::move(name), Kind::FileList) {}
};
class DirListBox : public FileSystemList {
public:
    DirListBox(Form& form, std::string name) : FileSystemList(form, std::move(name), Kind::DirList) {}
};
class DriveListBox : public FileSystemList {
public:
    DriveListBox(Form& form, std::string name) : FileSystemList(form, std::move(name), Kind::DriveList) {}
};

}  // namespace ui
