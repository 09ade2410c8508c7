#include "platform/ui/Lists.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ui {

namespace {

void checkIndex(const Control& c, int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range(c.name() + ": no item " + std::to_string(index));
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

void ComboBox::addItem(std::string text, long itemData) {
    insertItem(listCount(), std::move(text), itemData);
}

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
    if (index < -1 || index >= listCount())
        throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
    if (index == listIndex_ && (index < 0 || text_ == items_[static_cast<size_t>(index)].text)) return;
    listIndex_ = index;
    text_ = index < 0 ? "" : items_[static_cast<size_t>(index)].text;
    changed();
    if (onClick) onClick();
}

std::string ComboBox::text() const {
    return text_;
}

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

void ComboBox::focusArrived(bool byKeyboard) {
    replacePending_ = byKeyboard;
}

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
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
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
    if (index < -1 || index >= listCount())
        throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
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
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

std::string ListBox::text() const {
    return listIndex_ < 0 ? "" : items_[static_cast<size_t>(listIndex_)].text;
}

void ListBox::userClickItem(int index) {
    form().runUserInput([&] {
        if (!isEffectivelyEnabled() || index < 0 || index >= listCount()) return;
        if (!hasFocus() && !form().moveFocusByClick(this)) return;
        if (!hasFocus()) return;
        if (style_ == Style::CheckBox)
            setSelected(index, !selected(index));
        else if (multiSelect_)
            setSelected(index, !selected(index));
        if (listIndex_ != index)
            setListIndex(index);
        else if (onClick)
            onClick();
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

namespace {

bool hiddenName(const std::string& name) {
    return !name.empty() && name[0] == '.';
}

bool byName(const std::string& a, const std::string& b) {
    std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
}

// True when `path` is `folder` or lies inside it (both normal paths).
bool inside(const std::string& path, const std::string& folder) {
    if (folder == "/") return !path.empty() && path[0] == '/';
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

}  // namespace

FileSystemList::FileSystemList(Form& form, std::string name, Kind kind)
    : Control(form, std::move(name), kind), path_(normalPath(".")) {}

std::string FileSystemList::normalPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), ec);
    if (ec) p = fs::path("/") / path;
    std::string r = p.lexically_normal().string();
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    return r.empty() ? "/" : r;
}

void FileSystemList::setPath(std::string path) {
    const std::string before = path_;
    path_ = normalPath(path);
    refresh();
    if (path_ != before && onChange) onChange();
}

void FileSystemList::refresh() {
    items_.clear();
    listIndex_ = -1;
    readable_ = true;
    read();
    changed();
}

const std::string& FileSystemList::list(int index) const {
    checkIndex(*this, index, listCount());
    return items_[static_cast<size_t>(index)];
}

void FileSystemList::setListIndex(int index) {
    if (index < -1 || index >= listCount())
        throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
    if (index == listIndex_) return;
    listIndex_ = index;
    changed();
    if (onClick) onClick();
}

// ---- FileListBox

FileListBox::FileListBox(Form& form, std::string name)
    : FileSystemList(form, std::move(name), Kind::FileList) {
    read();
}

void FileListBox::setPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    refresh();
}

std::string FileListBox::fileName() const {
    return listIndex_ < 0 ? "" : items_[static_cast<size_t>(listIndex_)];
}

void FileListBox::read() {
    namespace fs = std::filesystem;
    std::vector<std::string> patterns;
    size_t start = 0;
    while (start <= pattern_.size()) {
        size_t semi = pattern_.find(';', start);
        std::string p = pattern_.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        if (!p.empty()) patterns.push_back(p);
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    std::error_code ec;
    fs::directory_iterator it(path_, ec), end;
    if (ec) readable_ = false;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        std::string name = it->path().filename().string();
        if (hiddenName(name) || it->is_directory(kindError)) continue;
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&](const std::string& p) { return wildcard(p, name); }))
            items_.push_back(name);
    }
    std::sort(items_.begin(), items_.end(), byName);
}

// ---- DirListBox

DirListBox::DirListBox(Form& form, std::string name) : FileSystemList(form, std::move(name), Kind::DirList) {
    // The platform's folder list opens a folder on a double click by itself.
    onDblClick = [this] { openSelected(); };
    read();
}

const std::string& DirListBox::folder(int index) const {
    checkIndex(*this, index, listCount());
    return folders_[static_cast<size_t>(index)];
}

void DirListBox::openSelected() {
    if (listIndex_ < 0 || listIndex_ >= listCount() || listIndex_ == openRow_) return;
    setPath(folders_[static_cast<size_t>(listIndex_)]);
}

void DirListBox::openParent() {
    if (openRow_ > 0) setPath(folders_[static_cast<size_t>(openRow_ - 1)]);
}

void DirListBox::read() {
    namespace fs = std::filesystem;
    folders_.clear();
    auto row = [this](std::string folder, int depth, const std::string& name) {
        folders_.push_back(std::move(folder));
        items_.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + name);
    };
    // The way down from the root to the open folder.
    row("/", 0, "/");
    std::string above = "/";
    int depth = 0;
    for (const fs::path& part : fs::path(path_).relative_path()) {
        above = above == "/" ? "/" + part.string() : above + "/" + part.string();
        row(above, ++depth, part.string());
    }
    openRow_ = listCount() - 1;
    // Then what is inside it.
    std::vector<std::string> inner;
    std::error_code ec;
    fs::directory_iterator it(path_, ec), end;
    if (ec) readable_ = false;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        std::string name = it->path().filename().string();
        if (!hiddenName(name) && it->is_directory(kindError)) inner.push_back(name);
    }
    std::sort(inner.begin(), inner.end(), byName);
    for (const std::string& name : inner)
        row(path_ == "/" ? "/" + name : path_ + "/" + name, depth + 1, name);
    listIndex_ = openRow_;
}

bool DirListBox::handleKeyDown(int keyCode, int) {
    switch (keyCode) {
        case keys::Up:
        case keys::Down:
        case keys::Home:
        case keys::End: {
            if (listCount() == 0) return true;
            int next = keyCode == keys::Home  ? 0
                       : keyCode == keys::End ? listCount() - 1
                                              : listIndex_ + (keyCode == keys::Down ? 1 : -1);
            setListIndex(std::clamp(next, 0, listCount() - 1));
            return true;
        }
        case keys::Return:
        case keys::Right:
            openSelected();
            return true;
        case keys::Left:
        case keys::Back:
            openParent();
            return true;
        default:
            return false;
    }
}

// ---- DriveListBox

DriveListBox::DriveListBox(Form& form, std::string name)
    : FileSystemList(form, std::move(name), Kind::DriveList) {
    read();
}

const std::string& DriveListBox::drive(int index) const {
    checkIndex(*this, index, listCount());
    return drives_[static_cast<size_t>(index)];
}

void DriveListBox::read() {
    namespace fs = std::filesystem;
    drives_ = {"/"};
    items_ = {"Sistema de archivos (/)"};
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        std::string h = normalPath(home);
        std::error_code ec;
        if (h != "/" && fs::is_directory(h, ec)) {
            drives_.push_back(h);
            items_.push_back("Carpeta personal (" + h + ")");
        }
    }
    // The drive holding the path; the home folder is the nearer one when both hold it.
    listIndex_ = 0;
    for (int i = 0; i < static_cast<int>(drives_.size()); ++i)
        if (inside(path_, drives_[static_cast<size_t>(i)])) listIndex_ = i;
    path_ = drives_[static_cast<size_t>(listIndex_)];
    std::error_code ec;
    fs::directory_iterator probe(path_, ec);
    readable_ = !ec;
}

void DriveListBox::setListIndex(int index) {
    if (index < 0 || index >= listCount())
        throw std::out_of_range(name() + ": ListIndex " + std::to_string(index));
    if (index == listIndex_) return;
    setPath(drives_[static_cast<size_t>(index)]);
}

bool DriveListBox::handleKeyDown(int keyCode, int) {
    if (keyCode != keys::Down && keyCode != keys::Up) return false;
    setListIndex(std::clamp(listIndex_ + (keyCode == keys::Down ? 1 : -1), 0, listCount() - 1));
    return true;
}

}  // namespace ui
