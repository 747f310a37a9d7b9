/*
 * Runs the Win32 form over a small scripted project, checking start-up, layout, focus, clicks and
 * error reports through real windows. The fixture builds the form, and with it the controls and
 * session, before each test but leaves starting it to the test, so a load handler can be scripted
 * first. Input goes through the window driver's helpers, and the scripted code records the clicks
 * that come back. The tests share one thread, so teardown empties its message queue before the
 * next form is built.
 */
#include "runtime/error.h"
#include "runtime/form_code.h"
#include "runtime/win32/form.h"
#include "runtime/win32/wide_text.h"
#include "test_support/error_of.h"
#include "test_support/error_rows.h"
#include "test_support/scripted_code.h"
#include "test_support/table.h"
#include "test_support/test_form.h"
#include "test_support/win32/window_driver.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace zantovel::runtime;
using namespace zantovel::testing::win32;
using zantovel::runtime::win32::toWide;
namespace errors = zantovel::testing::errors;
using zantovel::testing::errorOf;
using zantovel::testing::rowName;
using zantovel::testing::ScriptedCode;
using zantovel::testing::TestForm;

namespace {

// At namespace scope because the form keeps referring to the description's texts, so they must
// outlive each form built from it. The ampersand is there for the check that labels take no access
// keys.
const TestForm testForm("&not an access key", "Arial");

// Once SetUp has run, the controls exist but the load handler has not run and the window is not
// shown. Tests that need the focus or real input call start() first.
class Win32Form : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<win32::Form>(testForm.project());
        // The reference cast throws if the project's code is not the scripted kind, so a wrong
        // set-up fails here and not at a later null pointer.
        code_ = &dynamic_cast<ScriptedCode&>(form_->code());
    }
    void TearDown() override
    {
        form_.reset();
        // Handles what the destroyed window left in the queue, which the next test's first pump
        // would otherwise meet.
        pumpMessages();
    }
    void start()
    {
        form_->start();
        SetForegroundWindow(form_->window());
        // Activation arrives through messages, so it has to be waited for. Keys sent earlier could
        // go to another window.
        pumpUntil([this] { return GetActiveWindow() == form_->window(); });
        pumpMessages();
    }

    std::unique_ptr<win32::Form> form_;
    // Not owned: it points at the code reached through form_ and is of no use once form_ is reset.
    ScriptedCode* code_ = nullptr;
};

TEST_F(Win32Form, LoadRunsOnceBeforeTheWindowShows)
{
    int loads = 0;
    bool shownAtLoad = true;
    // Must be set before start(), which is what runs the load handler. The lambda's references
    // stay valid because it runs inside this test.
    code_->onLoad = [&](const Controls&) {
        shownAtLoad = IsWindowVisible(form_->window()) != FALSE;
        ++loads;
    };
    start();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(shownAtLoad);
    EXPECT_TRUE(IsWindowVisible(form_->window()));
}

TEST_F(Win32Form, BuildsControlsFromTwipsWithTheirTextsAsGiven)
{
    RECT client{};
    GetClientRect(form_->window(), &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 100);
    RECT box{};
    GetWindowRect(form_->control({"Box", 3}), &box);
    // GetWindowRect answers in screen coordinates. The rectangle is mapped as two points, its top
    // left and bottom right corners, into the window's client area.
    MapWindowPoints(nullptr, form_->window(), reinterpret_cast<POINT*>(&box), 2);
    // 22 twips is nearer to one pixel than to two.
    EXPECT_EQ((std::vector<LONG>{box.left, box.top, box.right, box.bottom}),
              (std::vector<LONG>{1, 2, 101, 22}));
    EXPECT_EQ(windowText(form_->control({"Box", 3})), L"три");
    // No access keys: the ampersand is shown, not taken.
    EXPECT_TRUE(GetWindowLongW(form_->control({"Caption", 0}), GWL_STYLE) & SS_NOPREFIX);
}

TEST_F(Win32Form, FocusStartsAtTheLowestTabPlace)
{
    start();
    EXPECT_EQ(GetFocus(), form_->control({"Box", 0}));
    // The tab order goes by tab place, so the next stop may have an index that does not follow on:
    // here from 0 to 3.
    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), form_->control({"Box", 3}));
}

TEST_F(Win32Form, ClickPassesArrayAndIndex)
{
    start();
    click(form_->control({"Button", 0}));
    EXPECT_EQ(code_->clicks, (std::vector<ControlId>{{"Button", 0}}));
}

TEST_F(Win32Form, ReturnHeldDownOnAButtonPressesItOnce)
{
    start();
    SetFocus(form_->control({"Button", 0}));
    // A held key sends further key-down messages as it repeats. Only the first may count as a
    // press.
    holdKey(VK_RETURN);
    EXPECT_EQ(code_->clicks.size(), 1u);
}

TEST_F(Win32Form, HandlersSeeTheEditControls)
{
    TextBox& box = code_->controls.textBoxArray("Box").element(3);
    EXPECT_EQ(box.text(), "три");
    box.setText("четири");
    EXPECT_EQ(windowText(form_->control({"Box", 3})), L"четири");
    box.setMaxLength(2);
    EXPECT_EQ(SendMessageW(form_->control({"Box", 3}), EM_GETLIMITTEXT, 0, 0), 2);
    // The names exist but belong to a button and a label. Asking for a text box under them raises
    // error 340 instead of handing out a box over the wrong kind of control.
    EXPECT_EQ(errorOf([&] { (void)code_->controls.textBoxArray("Button").element(0); }), 340);
    EXPECT_EQ(errorOf([&] { (void)code_->controls.textBoxArray("Caption").element(0); }), 340);
}

// What each error reads is the session's; the report over the window, with its title, is
// Windows's.
TEST_F(Win32Form, AHandlerErrorIsReportedOverTheWindowWhichGoesOn)
{
    start();
    code_->onClick = errors::overflowRow.handler;
    {
        // The catcher has to exist before the click, because a message box runs its own loop and
        // holds this thread until it is answered.
        const MessageBoxCatcher catcher;
        click(form_->control({"Button", 0}));
        ASSERT_TRUE(pumpUntil([&] { return !catcher.messages().empty(); }));
        // Pumps once more after the first report, so that a second one would be counted below.
        pumpMessages();
        ASSERT_EQ(catcher.messages().size(), 1u);
        EXPECT_EQ(catcher.messages().front().text, toWide(errors::overflowRow.report));
        EXPECT_EQ(catcher.messages().front().title, L"Tester");
        EXPECT_EQ(catcher.messages().front().owner, form_->window());
    }
    code_->onClick = nullptr;
    click(form_->control({"Button", 0}));
    // Two clicks: the one whose handler threw was recorded as well.
    EXPECT_EQ(code_->clicks.size(), 2u);
    EXPECT_TRUE(IsWindowVisible(form_->window()));
}

TEST_F(Win32Form, LoadErrorIsReportedAndTheWindowStillShows)
{
    code_->onLoad = [](const Controls&) {
        throw overflowError();
    };
    // Made before start(), since the load handler's error is reported from within it.
    const MessageBoxCatcher catcher;
    start();
    EXPECT_EQ(catcher.messages().size(), 1u);
    EXPECT_TRUE(IsWindowVisible(form_->window()));
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the tests because they create forms whose windows use the common controls
    // library.
    initialiseCommonControls();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
