// The shared monkey play, on the Win32 window, through Windows' own input queue.

#include "runtime/win32/form.h"
#include "runtime/win32/wide_text.h"
#include "test_support/monkey.h"
#include "test_support/win32/window_driver.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace monkey = zantovel::testing::monkey;
using namespace zantovel::testing::win32;
using zantovel::runtime::ControlId;
using zantovel::runtime::win32::toUtf8;
using zantovel::runtime::win32::toWide;

namespace {

// Slower than Qt's offscreen window: every step waits for Wine's messages.
constexpr int defaultSteps = 1500;

// The true argument marks an extended key. It makes Delete, the arrows, Home, End and Page Down
// the keys of the separate block and not the keypad's, and turns Return into the keypad's Enter.
void pressMonkeyKey(monkey::Key key)
{
    switch (key) {
    case monkey::Key::backspace:
        return pressKey(VK_BACK);
    case monkey::Key::deleteKey:
        return pressKey(VK_DELETE, {}, true);
    case monkey::Key::left:
        return pressKey(VK_LEFT, {}, true);
    case monkey::Key::right:
        return pressKey(VK_RIGHT, {}, true);
    case monkey::Key::home:
        return pressKey(VK_HOME, {}, true);
    case monkey::Key::shiftEnd:
        return pressKey(VK_END, {VK_SHIFT}, true);
    case monkey::Key::tab:
        return pressKey(VK_TAB);
    case monkey::Key::shiftTab:
        return pressKey(VK_TAB, {VK_SHIFT});
    case monkey::Key::returnKey:
        return pressKey(VK_RETURN);
    case monkey::Key::keypadEnter:
        return pressKey(VK_RETURN, {}, true);
    case monkey::Key::escape:
        return pressKey(VK_ESCAPE);
    case monkey::Key::space:
        return pressKey(VK_SPACE);
    case monkey::Key::selectAll:
        return pressKey('A', {VK_CONTROL});
    case monkey::Key::copy:
        return pressKey('C', {VK_CONTROL});
    case monkey::Key::cut:
        return pressKey('X', {VK_CONTROL});
    case monkey::Key::paste:
        return pressKey('V', {VK_CONTROL});
    case monkey::Key::undo:
        return pressKey('Z', {VK_CONTROL});
    case monkey::Key::pageDown:
        return pressKey(VK_NEXT, {}, true);
    }
}

// Carries out the monkey's moves with real input and reads the results back from the controls. It
// converts between the play's UTF-8 and Windows' UTF-16 at this border.
class Win32Window final : public monkey::Window {
public:
    explicit Win32Window(const zantovel::runtime::win32::Form& form) : form_(form) {}

    void type(std::string_view character) override { typeText(toWide(character)); }
    void press(monkey::Key key) override { pressMonkeyKey(key); }
    void paste(std::string_view text) override
    {
        // Goes through the clipboard and Ctrl+V, so that the edit control applies its own limits
        // to the pasted text, as it would for a user.
        setClipboardText(form_.window(), toWide(text));
        pressKey('V', {VK_CONTROL});
    }
    void click(const ControlId& id, double x, double y) override
    {
        RECT rect{};
        // In screen coordinates, which is what clickAt needs. The control's place is read afresh
        // for each click.
        GetWindowRect(form_.control(id), &rect);
        clickAt(rect, x, y);
    }
    void clickWindow(double x, double y) override
    {
        RECT rect{};
        GetClientRect(form_.window(), &rect);
        // The client rectangle starts at 0,0 of the window, so both its corners are mapped to the
        // screen before clicking.
        MapWindowPoints(form_.window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
        clickAt(rect, x, y);
    }
    [[nodiscard]] std::string text(const ControlId& box) const override
    {
        return toUtf8(windowText(form_.control(box)));
    }
    [[nodiscard]] std::vector<std::string> messages() const override
    {
        // Holds the reports caught since this object was made, in the catcher's order, and not
        // just the new ones.
        std::vector<std::string> texts;
        for (const auto& message : catcher_.messages()) {
            texts.push_back(toUtf8(message.text));
        }
        return texts;
    }
    [[nodiscard]] bool messageBoxOpen() const override
    {
        // Walks the top-level windows of the dialog class, which message boxes use. Passing the
        // last window found continues the search after it, and null ends the loop.
        for (HWND box = nullptr; (box = FindWindowExW(nullptr, box, L"#32770", nullptr));) {
            DWORD process = 0;
            GetWindowThreadProcessId(box, &process);
            // Other programs' dialogs have the same class, so only a visible one of this process
            // counts.
            if (process == GetCurrentProcessId() && IsWindowVisible(box)) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool windowOpen() const override
    {
        // The handle becomes null once the window has been closed, so it is tested before
        // visibility is asked.
        return form_.window() != nullptr && IsWindowVisible(form_.window());
    }

private:
    // What a click there hits: a hidden control is passed over, as it would be.
    static void clickAt(const RECT& rect, double x, double y)
    {
        // x and y are fractions of the rectangle: with left 100 and right 300, an x of 0.25 gives
        // 100 + 50 = 150. A fraction of 1 would land on the right or bottom edge, which is already
        // outside.
        zantovel::testing::win32::clickAt(
            {rect.left + static_cast<LONG>(x * (rect.right - rect.left)),
             rect.top + static_cast<LONG>(y * (rect.bottom - rect.top))});
    }

    // Borrowed: the form must outlive this object.
    const zantovel::runtime::win32::Form& form_;
    // Catches message boxes for as long as this object lives, so none is left to hold the thread
    // during the play.
    MessageBoxCatcher catcher_;
};

TEST(ZantovelMonkey, RandomUseKeepsEveryRule)
{
    // Declared before the form because the form refers to the project's texts, and locals are
    // destroyed in reverse order.
    monkey::PressLog log;
    zantovel::runtime::win32::Form form(log.project());
    form.start();
    SetForegroundWindow(form.window());
    // The play sends input to whichever window is active, so it must not begin before this one is.
    ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == form.window(); }));
    pumpMessages();
    Win32Window window(form);

    const monkey::Outcome outcome = monkey::play(window, log, defaultSteps);
    EXPECT_EQ(outcome.failure, "");
    // A run that never calculated or never overflowed would prove little, so both must have
    // happened at least once.
    EXPECT_GT(outcome.calculations, 0);
    EXPECT_GT(outcome.overflows, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to precede the tests, which create the form's controls.
    initialiseCommonControls();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
