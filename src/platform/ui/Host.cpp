/*
 * Turns packed message-box flags into a MessageBox and keeps the stack of shown forms, whose last
 * entry is the active one. Showing, activating and hiding a form change that stack and send the
 * forms their activated and deactivated calls, while the virtual hooks do the actual window work.
 * A modal show stays inside showForm until runModal returns, so the owner is reactivated there and
 * not in hideForm.
 */
#include "platform/ui/Host.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace ui {

std::vector<MsgResult> MessageBox::buttonList() const {
    switch (buttons) {
        case MsgButtons::OK:
            return {MsgResult::OK};
        case MsgButtons::OKCancel:
            return {MsgResult::OK, MsgResult::Cancel};
        case MsgButtons::AbortRetryIgnore:
            return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
        case MsgButtons::YesNoCancel:
            return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
        case MsgButtons::YesNo:
            return {MsgResult::Yes, MsgResult::No};
        case MsgButtons::RetryCancel:
            return {MsgResult::Retry, MsgResult::Cancel};
    }
    // Reached only by a value outside the enum; it keeps the list non-empty, which the clamp in
    // defaultResult relies on.
    return {MsgResult::OK};
}

MsgResult MessageBox::defaultResult() const {
    std::vector<MsgResult> list = buttonList();
    // An index past the end picks the last button: 2 with YesNo clamps to 1, giving No.
    size_t i = static_cast<size_t>(std::clamp(defaultButton, 0, static_cast<int>(list.size()) - 1));
    return list[i];
}

MsgResult MessageBox::dismissResult() const {
    std::vector<MsgResult> list = buttonList();
    if (std::find(list.begin(), list.end(), MsgResult::Cancel) != list.end()) return MsgResult::Cancel;
    if (list.size() == 1) return list.front();
    return defaultResult();
}

MessageBox MessageBox::fromFlags(std::string text, int flags, std::string title) {
    MessageBox box;
    box.text = std::move(text);
    box.title = std::move(title);
    // Example: 292 (4 + 32 + 256) gives YesNo, Question and default index 1, so No is the default.
    // The low values 6 and 7 name no button set and become OK.
    int b = flags & 7;
    box.buttons = b <= 5 ? static_cast<MsgButtons>(b) : MsgButtons::OK;
    int icon = flags & 0x70;
    box.icon =
        (icon == 16 || icon == 32 || icon == 48 || icon == 64) ? static_cast<MsgIcon>(icon) : MsgIcon::None;
    box.defaultButton = (flags & 0x300) >> 8;
    return box;
}

Host::~Host() = default;

MsgResult Host::msgBox(const std::string& text, int flags, const std::string& title) {
    return showMessage(MessageBox::fromFlags(text, flags, title));
}

MsgResult Host::msgBox(const std::string& text, int flags, const std::string& title,
                       const std::string& detail) {
    MessageBox box = MessageBox::fromFlags(text, flags, title);
    box.detail = detail;
    return showMessage(box);
}

MenuItem* Host::popupMenu(Form& form, MenuItem& menu) {
    return runPopup(form, menu);
}

void Host::attach(Form& form) {
    forms_.push_back(&form);
}

void Host::detach(Form& form) {
    // Both lists hold plain pointers, so a form must leave both before it goes away. No form gets
    // Activate here.
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
    stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
}

Form* Host::activeForm() const {
    return stack_.empty() ? nullptr : stack_.back();
}

void Host::setScreenPointer(MousePointer p) {
    pointer_ = p;
    pointerChanged();
}

void Host::showForm(Form& form, bool modal) {
    if (modal && form.isVisible())
        throw std::logic_error("Form already displayed; can't show modally: " + form.name());
    form.load();
    if (!form.isLoaded()) return;  // its Load unloaded it
    // Covers a form that was already up, and one shown during its own load, so it is never stacked
    // twice.
    if (form.isVisible()) return;
    Form* owner = activeForm();
    if (owner) owner->deactivated();
    stack_.push_back(&form);
    form.setShownState(true, modal);
    presentForm(form);
    form.activated();
    // Activate handlers may hide the form again, hence the visibility test here and before
    // runModal.
    if (form.isVisible()) formActivated(form);
    if (!modal) return;
    if (form.isVisible()) runModal(form);
    // Activate fires on the owner on every return from a modal child.
    if (owner && owner->isVisible() && activeForm() == owner) owner->activated();
}

void Host::activateForm(Form& form) {
    if (!form.isVisible() || activeForm() == &form) return;
    auto pos = std::find(stack_.begin(), stack_.end(), &form);
    if (pos == stack_.end()) return;
    // Only forms above this one matter; a modal one among them keeps its place on top.
    for (auto it = pos + 1; it != stack_.end(); ++it)
        if ((*it)->isModal()) return;
    Form* previous = activeForm();
    if (previous) previous->deactivated();
    stack_.erase(pos);
    stack_.push_back(&form);
    form.activated();
}

void Host::hideForm(Form& form) {
    if (!form.isVisible()) return;
    bool wasModal = form.isModal();
    bool wasTop = activeForm() == &form;
    stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
    form.setShownState(false, false);
    dismissForm(form);
    // A modal form is skipped because showForm activates its owner once runModal returns; doing it
    // here too would fire Activate twice.
    if (!wasModal && wasTop && activeForm()) activeForm()->activated();
}

void Host::pause(long long ms) {
    // A steady clock: a pause never stretches or ends early when the wall clock is set.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        doEvents();
        // Sleeps at most 50 ms between event rounds, and only the remainder at the end. With zero
        // or negative ms the loop body never runs, so no events are pumped.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(50)));
    }
}

}  // namespace ui
