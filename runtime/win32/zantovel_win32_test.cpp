// The Win32 window plays the rows that every platform's window must pass, and checks what only
// Windows has: its styles, fonts, icons, the density and the screen readers' names.

#include "main_window/zantovel.h"
#include "runtime/win32/form.h"
#include "runtime/win32/wide_text.h"
#include "test_support/table.h"
#include "test_support/win32/window_driver.h"
#include "test_support/window_rows.h"

#include <windows.h>

#include <commctrl.h>
#include <imm.h>
#include <initguid.h> // the annotation service's GUIDs, for the probe
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rows = zantovel::testing::rows;
using namespace zantovel::testing::win32;
using rows::aphorismBox;
using rows::areaBox;
using rows::calculateButton;
using rows::clearButton;
using rows::radiusBox;
using rows::radiusCaption;
using rows::statementBox;
using rows::titleLabel;
using zantovel::runtime::ControlId;
using zantovel::runtime::Key;
using zantovel::runtime::win32::toUtf8;
using zantovel::runtime::win32::toWide;
using zantovel::testing::rowName;

namespace {

// Windows gives Return and the keypad's Enter the same code, so the extended flag is needed to
// tell them apart.
struct VirtualKey {
    WORD code;
    bool extended;
};

VirtualKey virtualKey(Key key)
{
    switch (key) {
    case Key::tab:
        return {VK_TAB, false};
    case Key::returnKey:
        return {VK_RETURN, false};
    case Key::keypadEnter:
        return {VK_RETURN, true};
    case Key::space:
        return {VK_SPACE, false};
    case Key::escape:
        return {VK_ESCAPE, false};
    case Key::other:
        break;
    }
    // Key::other stands for no particular key, so there is no code to give and 0 is returned.
    return {0, false};
}

std::vector<WORD> heldKeys(rows::Held held)
{
    switch (held) {
    case rows::Held::control:
        return {VK_CONTROL};
    case rows::Held::alt:
        return {VK_MENU};
    case rows::Held::nothing:
        break;
    }
    // An empty list means that the key is pressed alone.
    return {};
}

// The screen's density that this run was started at: 96, or what ZANTOVEL_TEST_DPI says (the
// test registered to run at a second density sets it, together with Wine's own setting).
int screenDpi()
{
    const char* const dpi = std::getenv("ZANTOVEL_TEST_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

RECT clientRectOf(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // Maps both corners from the screen to the parent's client area, the coordinates in which the
    // layout places controls.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<LONG> edges(const zantovel::runtime::PixelRect& rect)
{
    // Turns a width and height into right and bottom edges, so that a layout rectangle and a
    // Windows one compare as equal lists: left 10 with width 100 gives right 110.
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

std::vector<LONG> edges(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

LOGFONTW fontOf(HWND window)
{
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    // Copies the font's description; the handle stays the control's. Without a handle the
    // structure would stay zeroed and the comparisons fail.
    GetObjectW(handle, sizeof(font), &font);
    return font;
}

int brightness(COLORREF colour)
{
    // The plain sum of the channels, from 0 to 765. It serves only to tell lighter from darker.
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

// The window of the program, made and shown afresh for every test, as at start-up.
class ZantovelWindow : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<zantovel::runtime::win32::Form>(zantovel::project());
        form_->start();
        SetForegroundWindow(form_->window());
        // Input goes to the active window, so waiting here keeps a test's first key from being
        // lost. A failure ends SetUp, and the test body is then not run.
        ASSERT_TRUE(pumpUntil([this] { return GetActiveWindow() == form_->window(); }));
        pumpMessages();
    }
    void TearDown() override
    {
        form_.reset();
        // Clears the thread's queue of what the closing left, including a quit message that would
        // otherwise reach the next test.
        pumpMessages();
    }

    [[nodiscard]] HWND control(const ControlId& id) const { return form_->control(id); }
    [[nodiscard]] std::wstring text(const ControlId& id) const { return windowText(control(id)); }
    [[nodiscard]] LONG style(const ControlId& id) const
    {
        return GetWindowLongW(control(id), GWL_STYLE);
    }
    void replaceRadius(const std::wstring& text)
    {
        SetFocus(control(rows::radiusBox));
        // From 0 to -1 selects the whole text, so the typing replaces it instead of adding to it.
        SendMessageW(control(rows::radiusBox), EM_SETSEL, 0, -1);
        typeText(text);
    }
    [[nodiscard]] COLORREF pixel(HWND window, int x, int y) const
    {
        // Paints the window and its children at once, since a pixel is read from what is on the
        // screen and an outstanding paint would leave the old one there.
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        pumpMessages();
        // Gives a context for the client area, so x and y count from its top left corner. It must
        // be released after reading.
        HDC const dc = GetDC(window);
        const COLORREF painted = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return painted;
    }
    // Plays one step of a shared row. Clicks and keys act on step.button, while typing acts on the
    // radius box whatever the button says.
    void runStep(const rows::Step& step)
    {
        using Action = rows::Step::Action;
        switch (step.action) {
        case Action::click:
            click(control(step.button));
            break;
        case Action::clickTwice:
            // Well within the double-click time, once the first press's report is answered.
            click(control(step.button));
            pumpMessages(std::chrono::milliseconds(50));
            click(control(step.button));
            break;
        case Action::pressKey:
        case Action::holdKey: {
            // The focus is set directly, so that the key reaches the button without depending on
            // the tab order.
            SetFocus(control(step.button));
            const VirtualKey key = virtualKey(step.key);
            if (step.action == Action::holdKey) {
                holdKey(key.code, key.extended);
            } else {
                pressKey(key.code, {}, key.extended);
            }
            break;
        }
        case Action::typeRadius:
            replaceRadius(toWide(step.text));
            break;
        }
    }

    std::unique_ptr<zantovel::runtime::win32::Form> form_;
};

// Joins the live window to a row of any type. The value-parameter interface is separate from the
// fixture, so tests without rows can use ZantovelWindow alone.
template <class Row>
class ZantovelRows : public ZantovelWindow, public testing::WithParamInterface<Row> {
};

using Texts = ZantovelRows<rows::TextRow>;

TEST_P(Texts, AreAsTheWindowOpens)
{
    EXPECT_EQ(toUtf8(text(GetParam().id)), GetParam().text); // edits keep CR LF
    EXPECT_FALSE(IsWindowVisible(control(rows::aphorismBox)));
    EXPECT_TRUE(IsWindowVisible(control(rows::statementBox)));
}

INSTANTIATE_TEST_SUITE_P(Rows, Texts, testing::ValuesIn(rows::textRows), rowName);

TEST_F(ZantovelWindow, CaptionIsAnAddressAndTheName)
{
    const std::string caption = toUtf8(windowText(form_->window()));
    // The pattern need only be found somewhere in the caption, which is printed when it is not.
    EXPECT_TRUE(std::regex_search(caption, std::regex(std::string(rows::captionPattern))))
        << caption;
}

TEST_F(ZantovelWindow, FocusStartsInTheStatement)
{
    EXPECT_EQ(GetFocus(), control(rows::firstFocus));
}

// The window's one typed text is a number: no input method, whose window Wine would start at
// the first focus.
TEST_F(ZantovelWindow, HasNoInputMethod)
{
    // Null means that the thread has no input method window for this one. The box is asked
    // separately because it is where typing goes.
    EXPECT_EQ(ImmGetDefaultIMEWnd(form_->window()), nullptr);
    EXPECT_EQ(ImmGetDefaultIMEWnd(control(rows::radiusBox)), nullptr);
}

TEST_F(ZantovelWindow, StatementWrapsAtTheBoxsWidth)
{
    // Wrapped, the seven lines take more than seven rows.
    EXPECT_GT(SendMessageW(control(rows::statementBox), EM_GETLINECOUNT, 0, 0), 7);
}

using Presses = ZantovelRows<rows::PressRow>;

TEST_P(Presses, ShowTheSumClearOrReportTheOverflow)
{
    const rows::PressRow& row = GetParam();
    // Must be in place before the first step: an unanswered message box would keep its own loop
    // running and the steps would never finish.
    const MessageBoxCatcher catcher;
    for (const rows::Step& step : row.steps) {
        runStep(step);
        // A message box that a press opened is answered before the next step.
        pumpMessages(std::chrono::milliseconds(50));
    }
    // Waits for at least the expected number. With no messages expected this is true at once, so
    // the pump after it gives an unwanted report time to appear.
    ASSERT_TRUE(pumpUntil([&] { return catcher.messages().size() >= row.messages.size(); }));
    pumpMessages(std::chrono::milliseconds(100));

    EXPECT_EQ(toUtf8(text(rows::radiusBox)), row.radius);
    EXPECT_EQ(toUtf8(text(rows::areaBox)), row.area);
    std::vector<std::string> reported;
    for (const auto& message : catcher.messages()) {
        EXPECT_EQ(toUtf8(message.title), rows::errorTitle);
        // The owner is what keeps the report above the window and blocks the window until it is
        // answered.
        EXPECT_EQ(message.owner, form_->window());
        reported.push_back(toUtf8(message.text));
    }
    // Compares the whole list, so a missing, extra or misplaced report fails the row.
    EXPECT_EQ(reported, row.messages);
    EXPECT_TRUE(IsWindowVisible(form_->window()));
}

INSTANTIATE_TEST_SUITE_P(Rows, Presses, testing::ValuesIn(rows::pressRows), rowName);

using RadiusLength = ZantovelRows<rows::LengthRow>;

TEST_P(RadiusLength, IsLimitedToFourCharacters)
{
    const rows::LengthRow& row = GetParam();
    SetFocus(control(rows::radiusBox));
    // Puts the caret at the end with nothing selected, since a selection would let new characters
    // replace old ones and hide the limit.
    pressKey(VK_END);
    if (row.selectAll) {
        // From the end, Shift+Home selects the whole text, so the input that follows starts from
        // an empty box.
        pressKey(VK_HOME, {VK_SHIFT});
    }
    // A row may paste, type or do both. The paste comes first, and the typing then meets whatever
    // room it left.
    if (row.pasted) {
        setClipboardText(form_->window(), toWide(*row.pasted));
        pressKey('V', {VK_CONTROL});
    }
    typeText(toWide(row.typed));
    EXPECT_EQ(toUtf8(text(rows::radiusBox)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RadiusLength, testing::ValuesIn(rows::lengthRows), rowName);

using TabOrder = ZantovelRows<rows::TabRow>;

// Each row is a walk from the starting focus, forwards or with Shift backwards, and names the
// stops in order.
TEST_P(TabOrder, FollowsTheTabPlacesPastLabelsAndTheHiddenBox)
{
    const rows::TabRow& row = GetParam();
    std::vector<HWND> expected;
    std::vector<HWND> visited;
    for (const ControlId& id : row.visited) {
        expected.push_back(control(id));
        if (row.shift) {
            pressKey(VK_TAB, {VK_SHIFT});
        } else {
            pressKey(VK_TAB);
        }
        // Recorded after each press and compared at the end, so a failure shows the whole path and
        // not just the first wrong stop.
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TabOrder, testing::ValuesIn(rows::tabRows), rowName);

TEST_F(ZantovelWindow, TabIntoTheRadiusBoxSelectsItsText)
{
    pressKey(VK_TAB);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control(rows::radiusBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // The box opens with the two characters "10", so a full selection runs from 0 to 2.
    EXPECT_EQ(end, 2u);
}

using QuietKeys = ZantovelRows<rows::QuietKeyRow>;

// The row's key goes to the given control, with its modifier if any, and must cause no
// calculation, clearing, report, closing or move of the focus.
TEST_P(QuietKeys, TriggerNothing)
{
    const rows::QuietKeyRow& row = GetParam();
    const MessageBoxCatcher catcher;
    // Differs from the opening text, so that a clearing would show as well as a calculation.
    replaceRadius(L"3E4");
    SetFocus(control(row.focused));
    const VirtualKey key = virtualKey(row.key);
    pressKey(key.code, heldKeys(row.held), key.extended);
    // Allows a late effect, such as a message box, to turn up before the checks.
    pumpMessages(std::chrono::milliseconds(100));

    EXPECT_EQ(text(rows::radiusBox), L"3E4");
    EXPECT_EQ(text(rows::areaBox), L"");
    EXPECT_TRUE(catcher.messages().empty());
    EXPECT_TRUE(IsWindow(form_->window()) && IsWindowVisible(form_->window()));
    EXPECT_EQ(GetFocus(), control(row.focused));
}

INSTANTIATE_TEST_SUITE_P(Rows, QuietKeys, testing::ValuesIn(rows::quietKeyRows), rowName);

using Captions = ZantovelRows<rows::CaptionRow>;

TEST_P(Captions, GiveTheirBoxesTheFocusWhenClicked)
{
    const rows::CaptionRow& row = GetParam();
    click(control(row.label));
    pumpMessages(std::chrono::milliseconds(50));
    // A caption without a box of its own leads to the control that has the focus at the start.
    EXPECT_EQ(GetFocus(), control(row.box.value_or(rows::firstFocus)));
    // The radius is still the opening one, so the click moved the focus and did nothing else.
    EXPECT_EQ(text(radiusBox), L"10");
}

INSTANTIATE_TEST_SUITE_P(Rows, Captions, testing::ValuesIn(rows::captionRows), rowName);

using ReadOnlyBoxes = ZantovelRows<rows::ReadOnlyRow>;

TEST_P(ReadOnlyBoxes, RefuseInputButKeepTheFocus)
{
    const rows::ReadOnlyRow& row = GetParam();
    // Fills the area box first; while it is empty, the deleting keys would have nothing to remove
    // and prove nothing.
    click(control(rows::calculateButton));
    const std::wstring before = text(row.box);
    SetFocus(control(row.box));
    typeText(L"12");
    pressKey(VK_BACK);
    pressKey(VK_HOME);
    pressKey(VK_DELETE);
    setClipboardText(form_->window(), L"pasted");
    pressKey('V', {VK_CONTROL});
    // Selects backwards or forwards from the caret to the end, so that the cut after it has text
    // to take.
    pressKey(VK_END, {VK_SHIFT});
    pressKey('X', {VK_CONTROL});
    EXPECT_EQ(text(row.box), before);
    EXPECT_EQ(GetFocus(), control(row.box));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadOnlyBoxes, testing::ValuesIn(rows::readOnlyRows), rowName);

// A window of the test's own, in the corner of the screen away from the window, to which the
// activation and the focus can go.
class OtherWindow {
public:
    OtherWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  GetSystemMetrics(SM_CXSCREEN) - 160,
                                  GetSystemMetrics(SM_CYSCREEN) - 120, 160, 120, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr))
    {
    }
    // Destroyed at the end of the scope, on the thread that made it, as Windows requires.
    ~OtherWindow() { DestroyWindow(window_); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    [[nodiscard]] HWND handle() const { return window_; }

private:
    HWND window_;
};

// A point of the window's client area, in screen coordinates, on no control.
std::optional<POINT> backgroundPoint(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // Tries a grid with a step of 8 pixels, starting at 4: the points 4, 12, 20 and so on in each
    // direction, up to the client area's edge.
    for (LONG y = 4; y < client.bottom; y += 8) {
        for (LONG x = 4; x < client.right; x += 8) {
            // The answer is the window itself only where no visible child lies. Hidden children
            // are skipped, because a click passes them by.
            if (ChildWindowFromPointEx(window, {x, y}, CWP_SKIPINVISIBLE) == window) {
                POINT point{x, y};
                ClientToScreen(window, &point);
                return point;
            }
        }
    }
    // Reached when the grid finds no free point, or when the client area is too small to hold one.
    return std::nullopt;
}

// The ways the window gets the activation or the focus back after another window had them.
struct ReturnRow {
    const char* name;
    // Run while the other window has the activation. It need not wait for the result, which the
    // test does.
    std::function<void(HWND window)> comeBack;
};

const ReturnRow returnRows[] = {
    {"activated again",
     [](HWND window) {
         SetForegroundWindow(window);
     }},
    {"a click on its background",
     [](HWND window) {
         const std::optional<POINT> point = backgroundPoint(window);
         // A fatal assertion only leaves this lambda, which must return void for it; the test
         // itself goes on to its own check.
         ASSERT_TRUE(point) << "no background to click";
         clickAt(*point);
     }},
    // Wine activates a clicked window as the keyboard would; Windows tells it as a click, as
    // this row does.
    {"a click, as Windows tells it",
     [](HWND window) {
         // The low word says that a click activated the window and the high word that it is not
         // minimised. The last argument names the window losing the activation.
         SendMessageW(window, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, FALSE),
                      reinterpret_cast<LPARAM>(GetForegroundWindow()));
     }},
    {"restored from minimised",
     [](HWND window) {
         ShowWindow(window, SW_MINIMIZE);
         // Lets the minimising finish before the restoring starts, so the window really passes
         // through that state.
         pumpMessages();
         ShowWindow(window, SW_RESTORE);
         SetForegroundWindow(window);
     }},
    {"the window itself given the focus",
     [](HWND window) {
         SetFocus(window);
     }},
};

using FocusReturns = ZantovelRows<ReturnRow>;

TEST_P(FocusReturns, ToTheLastControl)
{
    // The radius box is not where the focus starts, so a window that merely went back to its first
    // control would fail.
    SetFocus(control(radiusBox));
    const OtherWindow other;
    SetForegroundWindow(other.handle());
    SetFocus(other.handle());
    // Without this wait the focus might never have left, and the check below would pass with
    // nothing having happened.
    ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == other.handle(); }))
        << "the other window never took the activation";

    GetParam().comeBack(form_->window());
    // Polled, because the return may take several messages.
    EXPECT_TRUE(pumpUntil([this] { return GetFocus() == control(radiusBox); }))
        << "the focus is on " << GetFocus() << ", not back on the radius box";
}

INSTANTIATE_TEST_SUITE_P(Rows, FocusReturns, testing::ValuesIn(returnRows), rowName);

TEST_F(ZantovelWindow, AreaCanBeSelectedAndCopied)
{
    click(control(rows::calculateButton));
    SetFocus(control(rows::areaBox));
    // Empties the clipboard, so that text left there earlier cannot pass for a successful copy.
    setClipboardText(form_->window(), L"");
    pressKey(VK_HOME);
    pressKey(VK_END, {VK_SHIFT});
    pressKey('C', {VK_CONTROL});
    // The area worked out for the opening radius of 10.
    EXPECT_EQ(clipboardText(form_->window()), L"400");
}

TEST_F(ZantovelWindow, IsFixedWithCloseBoxOnlyAndCentred)
{
    const LONG style = GetWindowLongW(form_->window(), GWL_STYLE);
    // WS_CAPTION is made of two style bits, so both are compared; a plain test would accept a
    // window that has only one.
    EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_EQ(GetMenu(form_->window()), nullptr);

    RECT frame{};
    GetWindowRect(form_->window(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(form_->window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // Compares the sums of the edges, which are twice the centres, and so avoids halves. A frame
    // from 810 to 1110 on a work area from 0 to 1921 gives 1920 against 1921: a difference of 1,
    // which is half a pixel and as near as whole pixels come.
    EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 1);
}

using Geometry = ZantovelRows<rows::GeometryRow>;

TEST_P(Geometry, IsTheTwipsAtTheScreensDpi)
{
    const rows::GeometryRow& row = GetParam();
    const int dpi = screenDpi();
    // Checked first, since the expected rectangles below are chosen by this density.
    ASSERT_EQ(form_->dotsPerInch(), dpi);
    // The rows hold figures for two densities only: 144 picks its own and any other value is
    // compared with those for 96.
    const auto& client = dpi == 144 ? rows::clientAt144 : rows::clientAt96;
    RECT area{};
    GetClientRect(form_->window(), &area);
    EXPECT_EQ(area.right, client.width);
    EXPECT_EQ(area.bottom, client.height);
    EXPECT_EQ(edges(clientRectOf(control(row.id))), edges(dpi == 144 ? row.at144 : row.at96));
}

// Wine sends no WM_DPICHANGED of its own, and does not scale a window whose manifest is not
// aware of the density, so the test sends the message, and the manifest's awareness is checked
// in the file (resources/version_resource_test.sh).
TEST_P(Geometry, FollowsTheScreenToAnotherDpi)
{
    const rows::GeometryRow& row = GetParam();
    RECT suggested{};
    // The message must carry a proposed rectangle. This one is the window's present frame, so a
    // window that started at 96 dpi has to find its new client size from the layout.
    GetWindowRect(form_->window(), &suggested);
    SendMessageW(form_->window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT area{};
    GetClientRect(form_->window(), &area);
    EXPECT_EQ(area.right, rows::clientAt144.width);
    EXPECT_EQ(area.bottom, rows::clientAt144.height);
    EXPECT_EQ(edges(clientRectOf(control(row.id))), edges(row.at144));
    // The font follows too: 12 points at 144 dpi are 12 * 144 / 72 = 24 pixels, negative because
    // it is the em that is given.
    EXPECT_EQ(fontOf(control(row.id)).lfHeight, -24);
}

INSTANTIATE_TEST_SUITE_P(Rows, Geometry, testing::ValuesIn(rows::geometryRows), rowName);

// What no behaviour shows: how the texts are aligned, and the statement's scroll bar.
struct StyleRow {
    const char* name;
    ControlId id;
    // The style bits that must be set; other bits of the control's style are ignored.
    LONG expected;
};

const StyleRow styleRows[] = {
    {"statement box", statementBox, WS_VSCROLL},
    {"radius box", radiusBox, ES_CENTER},
    {"area box", areaBox, ES_CENTER},
    {"title label", titleLabel, SS_CENTER},
    {"radius caption", radiusCaption, SS_CENTER},
};

using Styles = ZantovelRows<StyleRow>;

TEST_P(Styles, AlignTheTexts)
{
    EXPECT_EQ(style(GetParam().id) & GetParam().expected, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Styles, testing::ValuesIn(styleRows), rowName);

TEST_F(ZantovelWindow, EveryControlTakesTheWindowFont)
{
    // Goes through the hidden box as well as the visible controls, since a font missing there
    // would not show on the screen.
    for (const ControlId& id : rows::everyControl) {
        const LOGFONTW font = fontOf(control(id));
        EXPECT_EQ(font.lfFaceName, toWide(rows::windowFont.family));
        // Its em: a negative height is the character's, without the space above it.
        EXPECT_EQ(font.lfHeight, -MulDiv(rows::windowFont.points, screenDpi(), 72));
        EXPECT_EQ(font.lfWeight, rows::windowFont.weight);
        EXPECT_EQ(font.lfCharSet, 204); // Cyrillic
        // The description has no such styles, so none may be switched on.
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
    }
}

using Colours = ZantovelRows<rows::ColourRow>;

TEST_P(Colours, ArePaintedAsDescribed)
{
    const rows::ColourRow& row = GetParam();
    // A row without a colour of its own expects the system's window colour, which is looked up
    // because it depends on the user's settings.
    const COLORREF expected = row.expected
                                  ? RGB(row.expected->red, row.expected->green, row.expected->blue)
                                  : GetSysColor(COLOR_WINDOW);
    // A row without a control looks at the window's own background, at a point given in client
    // coordinates.
    const COLORREF painted =
        pixel(row.id ? control(*row.id) : form_->window(), row.where.x, row.where.y);
    EXPECT_EQ(painted, expected) << std::hex << "painted 0x" << painted;
}

INSTANTIATE_TEST_SUITE_P(Rows, Colours, testing::ValuesIn(rows::colourRows), rowName);

class Buttons : public ZantovelWindow, public testing::WithParamInterface<ControlId> {
protected:
    // A raised edge is light at the top left and dark at the bottom right; a sunken one the
    // other way round.
    [[nodiscard]] int edgeContrast(HWND button) const
    {
        RECT rect{};
        GetClientRect(button, &rect);
        // One pixel in from each of two opposite corners. A light 600 at the top left against a
        // dark 200 at the bottom right gives 400, raised; a pressed button swaps them and the
        // result is negative.
        return brightness(pixel(button, 1, 1)) -
               brightness(pixel(button, rect.right - 2, rect.bottom - 2));
    }
    // The focus mark lies inside the edge, above the text: a band of rows there is all the
    // button's colour unless the mark is drawn.
    [[nodiscard]] bool focusMarked(HWND button) const
    {
        RECT rect{};
        GetClientRect(button, &rect);
        // Taken near the left edge at half height, away from the centred text, as the reference
        // for the button's plain colour.
        const COLORREF face = pixel(button, 8, rect.bottom / 2);
        RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC const dc = GetDC(button);
        bool marked = false;
        // Looks at rows 2 to 6 across the middle half of the width: for a button 100 pixels wide,
        // columns 25 to 74. The corners are left out, and the search ends at the first pixel that
        // differs.
        for (int y = 2; y <= 6 && !marked; ++y) {
            for (int x = rect.right / 4; x < rect.right * 3 / 4 && !marked; ++x) {
                marked = GetPixel(dc, x, y) != face;
            }
        }
        // The context is released on the one path out of here, after the last pixel is read.
        ReleaseDC(button, dc);
        return marked;
    }
};

TEST_P(Buttons, SinkWhilePressed)
{
    HWND const button = control(GetParam());
    // The resting state is checked first, so that the negative value below shows a change and not
    // a button that always looks sunken.
    EXPECT_GT(edgeContrast(button), 0) << "raised at rest";
    RECT rect{};
    GetWindowRect(button, &rect);
    // Holds the mouse button down at the middle of the button, in screen coordinates, while the
    // edge is read.
    mouseButton({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, true);
    EXPECT_LT(edgeContrast(button), 0) << "sunken while pressed";
    // Let go away from the button, so that it is not pressed.
    mouseButton({rect.left - 20, rect.top - 20}, false);
}

TEST_P(Buttons, ShowAFocusMarkWithTheFocus)
{
    HWND const button = control(GetParam());
    // Holds because the focus starts in the statement box and not on a button.
    EXPECT_FALSE(focusMarked(button)) << "a mark without the focus";
    SetFocus(button);
    // Lets the repainting that follows the change of focus take place.
    pumpMessages();
    EXPECT_TRUE(focusMarked(button)) << "no mark with the focus";
}

INSTANTIATE_TEST_SUITE_P(Rows, Buttons, testing::ValuesIn(rows::buttons),
                         [](const testing::TestParamInfo<ControlId>& info) {
                             // A ControlId carries no row name, so one is built from name and
                             // index: "Button" and 0 give "Button0". Test names must be unique,
                             // and the name alone is not within a control array.
                             return std::string(info.param.name) + std::to_string(info.param.index);
                         });

// An icon's pixels as the screen would show them: 0 where its mask lets the screen through.
std::vector<COLORREF> iconPixels(HICON icon, int& size)
{
    ICONINFO info{};
    // On failure the result is empty and size keeps the caller's value, so callers start it at 0.
    if (!GetIconInfo(icon, &info)) {
        return {};
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    // The width serves for both directions: the icons read here are square.
    size = bitmap.bmWidth;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = size;
    // A negative height asks for rows from the top down; a positive one would turn the picture
    // upside down.
    format.bmiHeader.biHeight = -size;
    format.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel fills one element exactly and the rows have no padding, so pixel x,y lies
    // at y * size + x.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<COLORREF> colours(static_cast<std::size_t>(size) * size);
    std::vector<COLORREF> mask(colours.size());
    HDC const screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, size, colours.data(), &format, DIB_RGB_COLORS);
    // The mask is read in the same format, which turns its black and white into 0 and 0xFFFFFF.
    GetDIBits(screen, info.hbmMask, 0, size, mask.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetIconInfo makes both bitmaps for the caller, who has to delete them; the icon itself is
    // not touched.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A white mask pixel is transparent and becomes 0. For the others the unused top byte is
        // dropped, so it cannot upset a comparison. An opaque black pixel comes out as 0 too.
        colours[i] = (mask[i] & 0xFFFFFF) != 0 ? 0 : colours[i] & 0xFFFFFF;
    }
    return colours;
}

struct IconRow {
    int dotsPerInch;
    int bigSize;
    int smallSize;
};

// Windows' own sizes for the caption's and the taskbar's icons at each density.
const IconRow iconRows[] = {{96, 32, 16}, {120, 40, 20}, {144, 48, 24}, {192, 64, 32}};

class IconWindow : public ZantovelWindow {
protected:
    void moveToDensity(int dotsPerInch)
    {
        RECT suggested{};
        GetWindowRect(form_->window(), &suggested);
        SendMessageW(form_->window(), WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch),
                     reinterpret_cast<LPARAM>(&suggested));
    }
    // The icon that Windows shows for the window: its own, or else its class's.
    [[nodiscard]] HICON icon(WPARAM kind) const
    {
        if (auto* const own =
                reinterpret_cast<HICON>(SendMessageW(form_->window(), WM_GETICON, kind, 0))) {
            return own;
        }
        return reinterpret_cast<HICON>(
            GetClassLongPtrW(form_->window(), kind == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
    }
    // The icon handed to the window itself, which Windows has to pass on to the screen.
    [[nodiscard]] HICON ownIcon(WPARAM kind) const
    {
        return reinterpret_cast<HICON>(SendMessageW(form_->window(), WM_GETICON, kind, 0));
    }
};

class Icons : public IconWindow, public testing::WithParamInterface<IconRow> {};

TEST_P(Icons, AreAtTheSizeOfTheDensity)
{
    const IconRow& row = GetParam();
    moveToDensity(row.dotsPerInch);
    for (const auto& [kind, expected] :
         {std::pair{ICON_BIG, row.bigSize}, {ICON_SMALL, row.smallSize}}) {
        // Starts at 0 for each kind, so an icon that cannot be read fails the size check.
        int size = 0;
        const std::vector<COLORREF> pixels = iconPixels(icon(kind), size);
        EXPECT_EQ(size, expected) << (kind == ICON_BIG ? "big" : "small");
        // At least one visible pixel: an icon of the right size could still be wholly transparent
        // or black.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](COLORREF c) { return c != 0; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, Icons, testing::ValuesIn(iconRows),
                         [](const testing::TestParamInfo<IconRow>& info) {
                             return std::to_string(info.param.dotsPerInch) + "dpi";
                         });

// A plain test on the parametrised fixture: it runs once, has no row and must not call GetParam().
// No density is set, so it sees the icons the window was made with.
TEST_F(Icons, AreAtTheScreensDensityFromTheStart)
{
    const auto row = std::find_if(std::begin(iconRows), std::end(iconRows),
                                  [](const IconRow& r) { return r.dotsPerInch == screenDpi(); });
    // The run's density has to be one of the table's; otherwise there is no size to compare with
    // and row must not be read.
    ASSERT_NE(row, std::end(iconRows));
    int size = 0;
    iconPixels(icon(ICON_BIG), size);
    EXPECT_EQ(size, row->bigSize);
    iconPixels(icon(ICON_SMALL), size);
    EXPECT_EQ(size, row->smallSize);
}

enum class Density { screens, another };

struct HandedIconsRow {
    const char* name;
    std::vector<Density> moves;
    std::optional<bool> handed; // none: either, so long as the screen shows the right size
};

// At the screen's density the class's icons are the window's, and none is handed over: that
// would cost the first frame. At another they are; back at the screen's, whichever the window
// shows are at its size.
const HandedIconsRow handedIconsRows[] = {
    {"AtTheStart", {}, false},
    {"AtTheScreensDensity", {Density::screens}, false},
    {"AtAnotherDensity", {Density::another}, true},
    {"BackAtTheScreensDensity", {Density::another, Density::screens}, std::nullopt},
};

void PrintTo(const HandedIconsRow& row, std::ostream* out)
{
    *out << row.name;
}

class HandedIcons : public IconWindow, public testing::WithParamInterface<HandedIconsRow> {};

TEST_P(HandedIcons, OnlyAwayFromTheScreensDensity)
{
    const HandedIconsRow& row = GetParam();
    const int screen = screenDpi();
    const int another = screen == 96 ? 144 : 96;
    int dotsPerInch = screen;
    for (const Density move : row.moves) {
        dotsPerInch = move == Density::screens ? screen : another;
        moveToDensity(dotsPerInch);
    }
    const auto sizes = std::find_if(std::begin(iconRows), std::end(iconRows),
                                    [&](const IconRow& r) { return r.dotsPerInch == dotsPerInch; });
    ASSERT_NE(sizes, std::end(iconRows));
    for (const auto& [kind, expected] :
         {std::pair{ICON_BIG, sizes->bigSize}, {ICON_SMALL, sizes->smallSize}}) {
        const char* const name = kind == ICON_BIG ? "big" : "small";
        if (row.handed) {
            EXPECT_EQ(ownIcon(kind) != nullptr, *row.handed) << name << " icon handed over";
        }
        int size = 0;
        iconPixels(icon(kind), size);
        EXPECT_EQ(size, expected) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, HandedIcons, testing::ValuesIn(handedIconsRows),
                         [](const testing::TestParamInfo<HandedIconsRow>& info) {
                             return std::string(info.param.name);
                         });

// The 32 x 32 drawing's pixels as 0xRRGGBB, as a 32-bit DIB holds them, 0 where it is
// transparent: the XPM text, one character a pixel, colours as #RRGGBB or None.
std::vector<COLORREF> drawingPixels(const char* path)
{
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> strings;
    // Collects the texts between pairs of double quotes, in order, and ignores the C syntax around
    // them.
    for (std::size_t at = text.find('"'); at != std::string::npos;) {
        const std::size_t end = text.find('"', at + 1);
        strings.push_back(text.substr(at + 1, end - at - 1));
        at = text.find('"', end + 1);
    }
    std::map<char, COLORREF> colours;
    std::istringstream header(strings.at(0));
    int width = 0, height = 0, count = 0;
    // The first string starts with the width, the height and the number of colours. Anything after
    // these is not read.
    header >> width >> height >> count;
    for (int i = 1; i <= count; ++i) {
        // The colour is what follows the last space: "a c #102030" gives "#102030", which becomes
        // 0x102030 once the # is dropped.
        const std::string value = strings.at(i).substr(strings.at(i).rfind(' ') + 1);
        // The key is the string's first character alone, which holds only for drawings with one
        // character a pixel.
        colours[strings.at(i).at(0)] =
            value == "None" ? 0 : static_cast<COLORREF>(std::stoul(value.substr(1), nullptr, 16));
    }
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        // The picture follows the header and the colours: with 5 colours, row 0 is string 6. A
        // missing row or an unknown key throws and fails the test.
        for (const char key : strings.at(1 + count + y)) {
            pixels.push_back(colours.at(key));
        }
    }
    return pixels;
}

// The program file's 32 x 32 picture, as Windows reads it, is the drawing, mask and all.
TEST_F(Icons, AreTheDrawingAtTheScreensSize)
{
    // The run may have started at another density, and the big icon is 32 pixels wide only at 96
    // dpi.
    moveToDensity(96);
    int size = 0;
    const std::vector<COLORREF> shown = iconPixels(icon(ICON_BIG), size);
    ASSERT_EQ(size, 32);
    const std::vector<COLORREF> drawn = drawingPixels(ZANTOVEL_ICON_DRAWING);
    // Guards the loop below, which uses one index for both lists.
    ASSERT_EQ(drawn.size(), shown.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Stops at the first difference and prints its column and row: index 70 is column 6 of row
        // 2.
        ASSERT_EQ(shown[i], drawn[i]) << i % 32 << "," << i / 32;
    }
}

// At 192 dpi the big icon is the 32 x 32 picture with each pixel two by two, not a blur of
// the 256 x 256 one: the program file carries it at that size.
TEST_F(Icons, AreSharpAtTwiceTheDensity)
{
    moveToDensity(96);
    int size = 0;
    // Copied out before the density changes, because the window may then replace the icon.
    const std::vector<COLORREF> picture = iconPixels(icon(ICON_BIG), size);
    ASSERT_EQ(size, 32);
    moveToDensity(192);
    const std::vector<COLORREF> twice = iconPixels(icon(ICON_BIG), size);
    ASSERT_EQ(size, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Halving both coordinates finds the source pixel: 5,3 in the large picture comes from
            // 2,1 in the small one, which is index 1 * 32 + 2 = 34.
            ASSERT_EQ(twice[y * 64 + x], picture[(y / 2) * 32 + x / 2]) << x << "," << y;
        }
    }
}

// Alt+Space, which the window does not take, goes on to Windows, which opens the window's menu.
// The menu's own loop holds the test's thread until another one closes it.
TEST_F(ZantovelWindow, AltSpaceOnAButtonOpensTheWindowsMenu)
{
    SetFocus(control(calculateButton));
    const DWORD windowThread = GetCurrentThreadId();
    // Atomic because the closing thread sets it while the test's thread reads it.
    std::atomic<bool> menuOpened = false;
    // Started before the key is pressed, since this thread may not get out of the menu's loop
    // unaided.
    std::jthread closer([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            GUITHREADINFO info{};
            info.cbSize = sizeof(info);
            // Asks about the test's thread by its id, as the menu belongs to that thread and not
            // to the one running here.
            if (GetGUIThreadInfo(windowThread, &info) && (info.flags & GUI_INMENUMODE) != 0) {
                menuOpened = true;
                // Two presses: should the first close only the opened menu, the second leaves menu
                // mode altogether.
                sendKey(VK_ESCAPE);
                sendKey(VK_ESCAPE);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    pressKey(VK_SPACE, {VK_MENU});
    pumpUntil([&] { return menuOpened.load(); });
    // When no menu opened, the closing thread is still polling, and the join below would wait for
    // ever without this request.
    closer.request_stop();
    closer.join();
    pumpMessages(std::chrono::milliseconds(100));
    EXPECT_TRUE(menuOpened) << "no menu opened";
    // The space must not have reached the button, whose press would have filled the area box.
    EXPECT_EQ(text(rows::areaBox), L"") << "the button was pressed";
    EXPECT_TRUE(IsWindowVisible(form_->window()));
}

struct CloseRow {
    const char* name;
    // Starts the closing and returns; the test pumps the messages that carry it out.
    std::function<void(HWND window, HWND focused)> close;
};

const CloseRow closeRows[] = {
    {"Alt+F4 in a text box",
     [](HWND, HWND) {
         sendKey(VK_F4, {VK_MENU});
     }},
    {"the close box",
     [](HWND window, HWND) {
         // Posted, so it is handled by the test's message loop like a real click on the close box,
         // and not inside this call.
         PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
     }},
};

class Closing : public ZantovelWindow, public testing::WithParamInterface<CloseRow> {};

TEST_P(Closing, EndsTheProgram)
{
    // Puts the focus in an edit control, so the keys have to get past it to close the window.
    SetFocus(control(radiusBox));
    GetParam().close(form_->window(), control(radiusBox));
    bool quit = false;
    const bool closed = pumpUntil([&] {
        // The quit message is taken from the queue by the pump that meets it, so its answer is
        // kept across rounds. The pump stands on the left so that it runs even after quit is true.
        quit = pumpMessages(std::chrono::milliseconds(5)) || quit;
        // The form drops its handle when the window is gone, which ends the wait.
        return form_->window() == nullptr;
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(quit) << "the message loop would go on";
}

INSTANTIATE_TEST_SUITE_P(Rows, Closing, testing::ValuesIn(closeRows), rowName);

// Whether this system keeps names that a program gives its controls; Wine 8 does not.
bool annotationsWork()
{
    void* services = nullptr;
    // Without the service there is nothing to release and no name can be kept. COM must already be
    // running on this thread, which main sees to.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, &services))) {
        return false;
    }
    // A throwaway window that is never shown, so the trial leaves no name on the form's own
    // controls.
    HWND const probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    auto* const annotation = static_cast<IAccPropServices*>(services);
    // Only an actual attempt tells: the service may be created and still refuse to set a name.
    const bool works = SUCCEEDED(annotation->SetHwndPropStr(
        probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, L"probe"));
    annotation->Release();
    DestroyWindow(probe);
    return works;
}

// Reads a name the way a screen reader asks for it. Failures come back as bracketed texts, so a
// comparison prints what went wrong.
std::wstring accessibleName(HWND window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return L"(no accessible object)";
    }
    VARIANT self{};
    self.vt = VT_I4;
    // Asks about the control itself and not about one of its parts.
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    // A control may have no name, which leaves the pointer null. The text is copied because the
    // original is freed next.
    std::wstring text = name != nullptr ? name : L"(no name)";
    SysFreeString(name);
    accessible->Release();
    return text;
}

class ScreenReaderNames : public ZantovelRows<rows::NameRow> {};

TEST_P(ScreenReaderNames, AreTheCaptionsAndTexts)
{
    const rows::NameRow& row = GetParam();
    // Windows names a button by its text itself; a box is named by the program.
    const bool annotated = row.id.name != zantovel::arrays::command1;
    // Rows for buttons run everywhere; the others are skipped where the system cannot keep a given
    // name.
    if (annotated && !annotationsWork()) {
        // Wine 8 lacks the annotation service: IAccPropServices::SetHwndPropStr answers
        // E_NOTIMPL, so the caption's text that the window gives the box is kept nowhere, and
        // Wine's edit reports no name at all. On Windows this same row reads the box's name
        // back through AccessibleObjectFromWindow, as a screen reader does.
        GTEST_SKIP() << "no annotation service here (Wine 8's SetHwndPropStr answers "
                        "E_NOTIMPL): the box's name is checked on Windows only";
    }
    EXPECT_EQ(toUtf8(accessibleName(control(row.id))), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenReaderNames, testing::ValuesIn(rows::nameRows), rowName);

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the tests, because the annotation service is a COM object and belongs to this
    // thread's apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    initialiseCommonControls();
    testing::InitGoogleTest(&argc, argv);
    // Kept in a variable so that COM can be closed after the last test, when the fixtures have
    // destroyed their forms.
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
