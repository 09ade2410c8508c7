#pragma once
// The headless host for tests: prompts answered from a script with a transcript of what was
// shown, modal forms driven by scripts, timers on a virtual clock, a fake clipboard and screen.
//
// An unexpected prompt (no answer left) or a modal form without a script never hangs: the host
// records the failure and throws ui::TestHostFailure, which deliberately does not derive from
// std::exception so that a form's own error handler cannot swallow it.
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct TestHostFailure {
    std::string message;
};

class TestHost : public Host {
  public:
    struct Shown {
        MessageBox box;
        MsgResult answer;
    };
    struct PromptRecord {
        std::string kind;  // "input", "open", "save", "folder", "popup", "print"
        std::string text;  // prompt or title; the menu's name for pop-ups
        std::optional<std::string> answer;
    };

    TestHost() = default;
    ~TestHost() override;

    // Message boxes: answers are used in order.
    void answer(MsgResult result) { answers_.push_back({result, {}}); }
    // An answer checked against what the box must show (text contained, title equal when given).
    void expectMessage(const std::string& textContains, MsgResult result, const std::string& title = "");
    // An answer checked against the whole box: its icon and its whole text (title equal when given).
    void expectMessage(MsgIcon icon, const std::string& text, MsgResult result,
                       const std::string& title = "");
    const std::vector<Shown>& messages() const { return messages_; }
    const MessageBox* lastMessage() const { return messages_.empty() ? nullptr : &messages_.back().box; }
    size_t pendingAnswers() const {
        return answers_.size() + inputs_.size() + files_.size() + popups_.size() + prints_.size();
    }

    // Input boxes, file and folder dialogs: answers in order; std::nullopt = cancel.
    void answerInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void answerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    // Print dialogs: the set-up to confirm (fields left at their defaults keep the proposed ones:
    // empty printer, copies 0, pages 0), or std::nullopt to cancel.
    void answerPrint(std::optional<PrintSetup> setup) { prints_.push_back(std::move(setup)); }
    // Pop-up menus: the name of the item to choose, or "" to dismiss.
    void answerPopup(std::string itemName) { popups_.push_back(std::move(itemName)); }
    const std::vector<PromptRecord>& prompts() const { return prompts_; }
    // The open and save dialogs shown, in order, as the form proposed them (folder, file name).
    const std::vector<FileDialog>& fileDialogs() const { return fileDialogs_; }

    // Modal forms: the script runs when the form with this name is shown modally and must hide
    // or unload it. A script stays registered for later showings.
    void onModal(const std::string& formName, std::function<void(Form&)> script);
    // Forms shown modally, in order.
    const std::vector<std::string>& modalLog() const { return modalLog_; }

    // Virtual clock: advances time, firing due timers in time order (timers keep running while
    // modal forms are open; a timer fires only while its form is loaded).
    void advance(long long ms);
    long long now() const override { return clock_; }
    // A pause of the code under test passes on the virtual clock.
    void pause(long long ms) override { advance(ms); }

    void setScreen(ScreenInfo info) { screen_ = info; }
    ScreenInfo screen() const override { return screen_; }
    void setKeyboardState(KeyboardState state) { keyboard_ = state; }
    KeyboardState keyboardState() const override { return keyboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string clipboardText() const override { return clipboard_; }
    void beep() override { ++beeps_; }
    int beeps() const { return beeps_; }
    void doEvents() override;

    // Grids printed, in order.
    void printGrid(const GridPrintJob& job) override { printed_.push_back(job); }
    const std::vector<GridPrintJob>& printedGrids() const { return printed_; }

    // Failures recorded (also thrown); tests may assert it stays empty.
    const std::vector<std::string>& failures() const { return failures_; }

    MsgResult showMessage(const MessageBox& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFileDialog(const FileDialog& dialog) override;
    std::optional<std::string> saveFileDialog(const FileDialog& dialog) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialDir) override;
    std::optional<PrintSetup> printDialog(const PrintSetup& proposed) override;
    void timerChanged(Timer& timer) override;
    void formDestroyed(Form& form) override;

  protected:
    void presentForm(Form&) override {}
    void dismissForm(Form&) override {}
    void runModal(Form& form) override;
    MenuItem* runPopup(Form& form, MenuItem& menu) override;

  private:
    [[noreturn]] void fail(const std::string& message);
    std::optional<std::string> fileAnswer(const std::string& kind, const std::string& title);
    struct Expected {
        MsgResult result;
        std::optional<std::pair<std::string, std::string>> check;  // text contained, title
        std::optional<MsgIcon> icon = std::nullopt;                // set: the icon, and the whole text
    };
    std::deque<Expected> answers_;
    std::deque<std::optional<std::string>> inputs_, files_;
    std::deque<std::string> popups_;
    std::deque<std::optional<PrintSetup>> prints_;
    std::vector<Shown> messages_;
    std::vector<PromptRecord> prompts_;
    std::vector<FileDialog> fileDialogs_;
    std::map<std::string, std::function<void(Form&)>> modalScripts_;
    std::vector<std::string> modalLog_;
    std::map<Timer*, long long> due_;  // next tick of each running timer
    long long clock_ = 0;
    ScreenInfo screen_;
    KeyboardState keyboard_;
    std::string clipboard_;
    std::vector<std::string> failures_;
    std::vector<GridPrintJob> printed_;
    int beeps_ = 0;
};

}  // namespace ui
