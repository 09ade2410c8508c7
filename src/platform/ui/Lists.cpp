#include "platform/ui/Lists.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ui {

namespace {

void checkIndex(const Control& c, int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range(c.name() + ": no item " + std::to_string(index));
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "*.txt" style match, case-insensitive ('*' any run, '?' one character).
bool wildcard(const std::string& pattern, const std::string& name) {
    std::string p = lower(pattern), n = lower(name);
    size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi, ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // "*.*" also matches names without a dot, as on the platform.
    return pi == p.size() || p.substr(pi) == ".*";
}

}  // namespace

// ---- ComboBox ------------------------------------------------------------------------------

ComboBox::ComboBox(Form& form, std::string name) : Control(form, std::move(name), Kind::Combo) {}

void ComboBox::setStyle(Style style) {
    style_ = style;
    changed();
}

void ComboBox::addItem(std::string text, long itemData) { insertItem(listCount(), std::move(text), itemData); }

void ComboBox::insertItem(int index, std::string text, long itemData) {
    index = std::clamp(index, 0, listCount());
    items_.insert(items_.begin() + index, {std::move(text), itemData});
    if (listIndex_ >= index) ++listIndex_;
    changed();
}

void ComboBox::removeItem(int index) {
    checkIndex(*this, index, listCount());
    items_.erase(items_.begin() + index);
    if (listIndex_ == index) {
        listIndex_ = -1;
        text_.clear();
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    changed();
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    changed();
}

const std::string& ComboBox::list(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)].text;
}

long ComboBox::itemData(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)].data;
}

void ComboBox::setItemData(int index, long data) {
    checkIndex(*this, index, listCount());
    items_[static_cast<size_t>(index)].data = data;
}

int ComboBox::findItemData(long data) const {
    for (int i = 0; i < listCount(); ++i)
        if (items_[static_cast<size_t>(i)].data == data) return i;
    return -1;
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
    if (index == listIndex_ && (index < 0 || text_ == items_[static_cast<size_t>(index)].text)) return;
    listIndex_ = index;
    text_ = index < 0 ? "" : items_[static_cast<size_t>(index)].text;
    changed();
    if (onClick) onClick();
}

std::string ComboBox::text() const { return text_; }

void ComboBox::setText(const std::string& text) {
    if (style_ == Style::DropDownList) {
        for (int i = 0; i < listCount(); ++i)
            if (items_[static_cast<size_t>(i)].text == text) return setListIndex(i);
        if (text.empty()) setListIndex(-1);
        return;  // a list style shows items only
    }
    if (text == text_) return;
    text_ = text;
    int match = -1;
    for (int i = 0; i < listCount() && match < 0; ++i)
        if (items_[static_cast<size_t>(i)].text == text) match = i;
    listIndex_ = match;
    changed();
    if (onChange) onChange();
}

bool ComboBox::handleKeyDown(int keyCode, int shift) {
    if (keyCode == keys::Down || keyCode == keys::Up) {
        if ((shift & shiftmask::Alt) != 0) {
            if (onDropDown) onDropDown();
            return true;
        }
        if (listCount() == 0) return true;
        int next = listIndex_ + (keyCode == keys::Down ? 1 : -1);
        setListIndex(std::clamp(next, 0, listCount() - 1));
        replacePending_ = false;
        return true;
    }
    if (keyCode == keys::F4) {
        if (onDropDown) onDropDown();
        return true;
    }
    return false;
}

void ComboBox::handleChar(int keyAscii) {
    if (!isEffectivelyEnabled()) return;
    if (style_ == Style::DropDownList) {
        // Typing a letter selects the next item starting with it.
        if (keyAscii < 32) return;
        std::string ch = lower(toUtf8(static_cast<char32_t>(keyAscii)));
        for (int step = 1; step <= listCount(); ++step) {
            int i = (std::max(listIndex_, -1) + step) % listCount();
            if (lower(items_[static_cast<size_t>(i)].text).rfind(ch, 0) == 0) return setListIndex(i);
        }
        return;
    }
    std::u32string t = replacePending_ ? std::u32string() : toU32(text_);
    replacePending_ = false;
    if (keyAscii == 8) {
        if (!t.empty()) t.pop_back();
    } else if (keyAscii >= 32) {
        t += static_cast<char32_t>(keyAscii);
    } else {
        return;
    }
    setText(toUtf8(t));
}

void ComboBox::focusArrived(bool byKeyboard) { replacePending_ = byKeyboard; }

// ---- ListBox -------------------------------------------------------------------------------

ListBox::ListBox(Form& form, std::string name) : Control(form, std::move(name), Kind::List) {}

void ListBox::setStyle(Style style) {
    style_ = style;
    changed();
}

void ListBox::addItem(std::string text, long itemData) {
    items_.push_back({std::move(text), itemData, false});
    changed();
}

void ListBox::removeItem(int index) {
    checkIndex(*this, index, listCount());
    items_.erase(items_.begin() + index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed();
}

void ListBox::clear() {
    items_.clear();
    listIndex_ = -1;
    changed();
}

const std::string& ListBox::list(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)].text;
}

long ListBox::itemData(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)].data;
}

void ListBox::setItemData(int index, long data) {
    checkIndex(*this, index, listCount());
    items_[static_cast<size_t>(index)].data = data;
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
    if (index == listIndex_) return;
    listIndex_ = index;
    // In a single-selection plain list the current item is the selected one.
    if (style_ == Style::Standard && !multiSelect_)
        for (int i = 0; i < listCount(); ++i) items_[static_cast<size_t>(i)].selected = i == index;
    changed();
    if (onClick) onClick();
}

bool ListBox::selected(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)].selected;
}

void ListBox::setSelected(int index, bool on) {
    checkIndex(*this, index, listCount());
    Item& item = items_[static_cast<size_t>(index)];
    if (item.selected == on) return;
    if (style_ == Style::Standard && !multiSelect_) {
        if (on) return setListIndex(index);
        item.selected = false;
        changed();
        return;
    }
    item.selected = on;
    changed();
    if (style_ == Style::CheckBox && onItemCheck) onItemCheck(index);
}

int ListBox::selCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

std::string ListBox::text() const { return listIndex_ < 0 ? "" : items_[static_cast<size_t>(listIndex_)].text; }

void ListBox::userClickItem(int index) {
    form().runUserInput([&] {
        if (!isEffectivelyEnabled() || index < 0 || index >= listCount()) return;
        if (!hasFocus() && !form().moveFocus(this, false)) return;
        if (!hasFocus()) return;
        if (style_ == Style::CheckBox) setSelected(index, !selected(index));
        else if (multiSelect_) setSelected(index, !selected(index));
        if (listIndex_ != index) setListIndex(index);
        else if (onClick) onClick();
    });
}

bool ListBox::handleKeyDown(int keyCode, int) {
    if (keyCode != keys::Down && keyCode != keys::Up) return false;
    if (listCount() == 0) return true;
    setListIndex(std::clamp(listIndex_ + (keyCode == keys::Down ? 1 : -1), 0, listCount() - 1));
    return true;
}

void ListBox::handleChar(int keyAscii) {
    if (keyAscii == ' ' && listIndex_ >= 0 && (style_ == Style::CheckBox || multiSelect_))
        setSelected(listIndex_, !selected(listIndex_));
}

// ---- Tree view -----------------------------------------------------------------------------

TreeView::TreeView(Form& form, std::string name) : Control(form, std::move(name), Kind::TreeView) {}

// ---- File system lists ---------------------------------------------------------------------

FileSystemList::FileSystemList(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}

void FileSystemList::setPath(std::string path) {
    if (path == path_) return refresh();
    path_ = std::move(path);
    refresh();
    if (onChange) onChange();
}

void FileSystemList::setPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    refresh();
}

void FileSystemList::refresh() {
    namespace fs = std::filesystem;
    items_.clear();
    listIndex_ = -1;
    readable_ = true;
    if (kind() == Kind::DriveList) {
        items_.push_back("/");
    } else {
        std::error_code ec;
        fs::directory_iterator it(path_, ec), end;
        if (ec) readable_ = false;
        std::vector<std::string> patterns;
        size_t start = 0;
        while (start <= pattern_.size()) {
            size_t semi = pattern_.find(';', start);
            std::string p = pattern_.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
            if (!p.empty()) patterns.push_back(p);
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        for (; !ec && it != end; it.increment(ec)) {
            bool isDir = it->is_directory(ec);
            std::string name = it->path().filename().string();
            if (kind() == Kind::DirList) {
                if (isDir) items_.push_back(name);
            } else if (!isDir && std::any_of(patterns.begin(), patterns.end(),
                                             [&](const std::string& p) { return wildcard(p, name); })) {
                items_.push_back(name);
            }
        }
        std::sort(items_.begin(), items_.end(), [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    }
    changed();
}

const std::string& FileSystemList::list(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)];
}

void FileSystemList::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
    if (index == listIndex_) return;
    listIndex_ = index;
    changed();
    if (onClick) onClick();
}

std::string FileSystemList::fileName() const { return listIndex_ < 0 ? "" : items_[static_cast<size_t>(listIndex_)]; }

}  // namespace ui
