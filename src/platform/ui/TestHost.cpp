#include "platform/ui/TestHost.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <limits>

namespace ui {

namespace {

MenuItem* findItem(MenuItem& menu, const std::string& name) {
    if (menu.name() == name) return &menu;
    for (MenuItem* child : menu.items())
        if (MenuItem* found = findItem(*child, name)) return found;
    return nullptr;
}

}  // namespace

TestHost::~TestHost() = default;

void TestHost::fail(const std::string& message) {
    failures_.push_back(message);
    throw TestHostFailure{message};
}

void TestHost::expectMessage(const std::string& textContains, MsgResult result, const std::string& title) {
    answers_.push_back({result, std::make_pair(textContains, title)});
}

void TestHost::expectMessage(MsgIcon icon, const std::string& text, MsgResult result,
                             const std::string& title) {
    answers_.push_back({result, std::make_pair(text, title), icon});
}

MsgResult TestHost::showMessage(const MessageBox& box) {
    if (answers_.empty()) {
        messages_.push_back({box, box.dismissResult()});
        fail("unexpected message box \"" + box.title + "\": " + box.text);
    }
    Expected e = answers_.front();
    answers_.pop_front();
    messages_.push_back({box, e.result});
    if (e.check) {
        const auto& [text, title] = *e.check;
        if (box.text.find(text) == std::string::npos || (!title.empty() && box.title != title))
            fail("message box \"" + box.title + "\": " + box.text + " (expected \"" + title + "\": " + text +
                 ")");
    }
    if (e.icon && (box.icon != *e.icon || box.text != e.check->first))
        fail("message box \"" + box.title + "\" with icon " + std::to_string(static_cast<int>(box.icon)) +
             ": " + box.text + " (expected icon " + std::to_string(static_cast<int>(*e.icon)) +
             " and the whole text: " + e.check->first + ")");
    std::vector<MsgResult> offered = box.buttonList();
    if (std::find(offered.begin(), offered.end(), e.result) == offered.end())
        fail("scripted answer is not a button of the box: " + box.text);
    return e.result;
}

std::optional<std::string> TestHost::inputBox(const std::string& prompt, const std::string& title,
                                              const std::string&) {
    if (inputs_.empty()) fail("unexpected input box \"" + title + "\": " + prompt);
    std::optional<std::string> a = inputs_.front();
    inputs_.pop_front();
    prompts_.push_back({"input", prompt, a});
    return a;
}

std::optional<std::string> TestHost::fileAnswer(const std::string& kind, const std::string& title) {
    if (files_.empty()) fail("unexpected " + kind + " dialog: " + title);
    std::optional<std::string> a = files_.front();
    files_.pop_front();
    prompts_.push_back({kind, title, a});
    return a;
}

std::optional<std::string> TestHost::openFileDialog(const FileDialog& d) {
    fileDialogs_.push_back(d);
    return fileAnswer("open", d.title);
}
std::optional<std::string> TestHost::saveFileDialog(const FileDialog& d) {
    fileDialogs_.push_back(d);
    return fileAnswer("save", d.title);
}
std::optional<std::string> TestHost::chooseFolder(const std::string& title, const std::string&) {
    return fileAnswer("folder", title);
}

std::optional<PrintSetup> TestHost::printDialog(const PrintSetup& proposed) {
    if (prints_.empty()) fail("unexpected print dialog: " + proposed.title);
    std::optional<PrintSetup> a = prints_.front();
    prints_.pop_front();
    prompts_.push_back({"print", proposed.title, a ? std::optional<std::string>(a->printer) : std::nullopt});
    if (!a) return std::nullopt;
    PrintSetup chosen = proposed;
    if (!a->printer.empty()) chosen.printer = a->printer;
    if (a->copies > 0) chosen.copies = a->copies;
    if (a->fromPage > 0) chosen.fromPage = a->fromPage;
    if (a->toPage > 0) chosen.toPage = a->toPage;
    return chosen;
}

MenuItem* TestHost::runPopup(Form&, MenuItem& menu) {
    if (popups_.empty()) fail("unexpected pop-up menu " + menu.name());
    std::string choice = popups_.front();
    popups_.pop_front();
    prompts_.push_back({"popup", menu.name(), choice});
    if (choice.empty()) return nullptr;
    MenuItem* item = findItem(menu, choice);
    if (!item || !item->isAvailable() || item->isSeparator())
        fail("pop-up menu " + menu.name() + " has no available item " + choice);
    item->choose();
    return item;
}

void TestHost::onModal(const std::string& formName, std::function<void(Form&)> script) {
    modalScripts_[formName] = std::move(script);
}

void TestHost::runModal(Form& form) {
    modalLog_.push_back(form.name());
    auto it = modalScripts_.find(form.name());
    if (it == modalScripts_.end()) {
        hideForm(form);
        fail("modal form without a script: " + form.name());
    }
    std::function<void(Form&)> script = it->second;
    script(form);
    if (form.isVisible()) {
        hideForm(form);
        fail("the script of " + form.name() + " left it open");
    }
}

void TestHost::timerChanged(Timer& timer) {
    // Changing Interval or Enabled restarts the count.
    if (timer.enabled() && timer.interval() > 0)
        due_[&timer] = clock_ + timer.interval();
    else
        due_.erase(&timer);
}

void TestHost::formDestroyed(Form& form) {
    for (auto it = due_.begin(); it != due_.end();)
        it = &it->first->form() == &form ? due_.erase(it) : std::next(it);
}

void TestHost::advance(long long ms) {
    long long target = clock_ + ms;
    for (;;) {
        Timer* next = nullptr;
        long long when = std::numeric_limits<long long>::max();
        for (auto& [timer, due] : due_) {
            // Ties go to the timer declared first, forms in creation order.
            if (due < when || (due == when && next && &timer->form() == &next->form() &&
                               timer->tabIndex() < next->tabIndex())) {
                next = timer;
                when = due;
            }
        }
        if (!next || when > target) break;
        clock_ = when;
        due_[next] = when + next->interval();
        if (next->form().isLoaded()) next->tick();
    }
    clock_ = target;
}

void TestHost::doEvents() {
    if (Form* f = activeForm()) f->flushPostedKeys();
}

}  // namespace ui
