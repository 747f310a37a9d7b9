/*
 * Runs the program's real Win32 window through simulated typing, key presses, mouse clicks and
 * window messages, and checks its texts, focus, layout, styles, colours, icons, closing and
 * accessible names. The fixture builds and activates a new form for each test, and its helpers
 * turn a control's id into the window handle that the tests then query through the Win32 API. Most
 * behaviour is held in tables of rows; each table feeds a parameterised suite derived from that
 * fixture, so a new case is usually a new row. Input goes to whichever control has the focus, so a
 * test sets the focus or relies on the start-up focus before it sends keys. COM and the common
 * controls are set up in main before any window is made.
 */
#include "main_window/zantovel.h"
#include "runtime/win32/form.h"
#include "test_support/table.h"
#include "test_support/win32/window_driver.h"

#include <windows.h>

#include <commctrl.h>
#include <initguid.h> // the annotation service's GUIDs, for the probe
#include <objbase.h>
#include <oleacc.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zantovel::testing::win32;
using zantovel::runtime::ControlId;
using zantovel::testing::rowName;

namespace {

// Each id is a name and an index, because several controls share one name; Form::control() turns
// the pair into a window handle.
const ControlId radiusBox{"Text2", 0};
const ControlId areaBox{"Text2", 1};
const ControlId calculateButton{"Command1", 0};
const ControlId clearButton{"Command1", 1};
const ControlId statementBox{"Text1", 0};
const ControlId aphorismBox{"Text1", 1};
const ControlId titleLabel{"Label1", 0};
const ControlId radiusCaption{"Label1", 1};
const ControlId areaCaption{"Label1", 2};

// Compared character by character with the box's text, so the double space in the first line, the
// space before the fourth line break and the final line break all count. It holds seven lines,
// each ended by \r\n as a multi-line edit control needs; Texts relies on that number.
const std::wstring statementText =
    L"В окръжност с радиус R (въведено реално число) е вписан квадрат. Във вписания квадрат е "
    L"вписана окръжност, а в нея е вписан квадрат и т.н. Търси се общата сума от лицата на "
    L"всички вписани квадрати в окръжността  с радиус R.\r\n"
    L"Да се реализира проект представящ междупредметни връзки Математика и Информатика.\r\n"
    L"Тема на проекта: Zantovel.\r\n"
    L"От теорема на Питагор 2*b*b = 4*R*R. Радиусът на вписана окръжност в квадрат е r = b/2, "
    L"т.к. диаметъра на вписаната окръжност е равен на дължината на страната. \r\n"
    L"Така се формира сходяща редица - безкрайна намаляваща геометрична прогресия.\r\n"
    L"Лицето на първия квадрат е S = b*b = 2*R*R - първият член на прогресията е a1 = 2*R*R\r\n"
    L"Всяко следващо лице (на следващия по-малък вписан квадрат) е 1/2 от лицето на "
    L"предходния квадрат - т.е. стъпката на прогресията q = 1/2. Проектът трябва да изведе "
    L"граничната стойност на тази сходяща редица - в случая безкрайно намаляваща геометрична "
    L"прогресия.\r\n";

const std::wstring aphorismText = L"Неприятното в това да си първият, направил нещо по \r\n"
                                  L"правилния начин, е, че никой не оценява колко трудно е \r\n"
                                  L"било. \r\n";

// The line breaks here are bare \n, unlike the \r\n of the edit boxes, and the caught message must
// match them exactly.
const std::wstring overflowMessage = L"Грешка при изпълнение '6':\n\nПрепълване";

// The screen's density that this run was started at: 96, or what ZANTOVEL_TEST_DPI says (the
// test registered to run at a second density sets it, together with Wine's own setting).
int screenDpi()
{
    // Only 144 selects the second set of expected values; any other number falls to those for 96.
    // Geometry first asserts that the form reports this same density, so a setting that does not
    // match the screen fails there instead of as a wrong rectangle.
    const char* const dpi = std::getenv("ZANTOVEL_TEST_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

// Gives a control's outer rectangle, border included, in its parent's client coordinates.
// GetWindowRect answers in screen coordinates, and MapWindowPoints converts the RECT as two
// points, its top left and bottom right corners, so the result does not depend on where the window
// stands.
RECT clientRectOf(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The font handle stays the control's own and must not be deleted here. A control that was never
// given a font answers WM_GETFONT with null; the structure then stays zeroed and the comparisons
// of height and face fail.
LOGFONTW fontOf(HWND window)
{
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof(font), &font);
    return font;
}

// The window of the program, made and shown afresh for every test, as at start-up.
class ZantovelWindow : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<zantovel::runtime::win32::Form>(zantovel::zantovelForm(),
                                                                 zantovel::project());
        form_->start();
        SetForegroundWindow(form_->window());
        // Simulated keys reach only the active window, so no test may begin before activation has
        // happened. If the wait fails, the fatal assertion makes GoogleTest skip the test's body.
        ASSERT_TRUE(pumpUntil([this] { return GetActiveWindow() == form_->window(); }));
        pumpMessages();
    }
    void TearDown() override
    {
        // The form goes first and the queue is pumped afterwards: all tests run on one thread and
        // share its message queue, so leftovers of this window would otherwise meet the next one.
        form_.reset();
        pumpMessages();
    }

    [[nodiscard]] HWND control(const ControlId& id) const { return form_->control(id); }
    [[nodiscard]] std::wstring text(const ControlId& id) const { return windowText(control(id)); }
    [[nodiscard]] LONG style(const ControlId& id) const
    {
        return GetWindowLongW(control(id), GWL_STYLE);
    }
    // Selects the whole text and types over it, so the new value passes through the box's ordinary
    // input handling, its limit of four characters included. The focus stays in the radius box,
    // and an empty text would leave the old value standing, only selected.
    void replaceRadius(const std::wstring& text)
    {
        SetFocus(control(radiusBox));
        SendMessageW(control(radiusBox), EM_SETSEL, 0, -1);
        typeText(text);
    }

    std::unique_ptr<zantovel::runtime::win32::Form> form_;
};

// The tab order rows build on this state: their first key press starts from the statement box.
TEST_F(ZantovelWindow, StartsWithThePresetAndFocusInTheStatement)
{
    EXPECT_EQ(text(radiusBox), L"10");
    EXPECT_EQ(text(areaBox), L"");
    EXPECT_EQ(GetFocus(), control(statementBox));
}

// A step of a row's script: a button's caption clicks it with the mouse, a key's name and a
// caption ("Space:Изчисли") press the focused button with that key, and "type:" replaces the
// radius by typing.
struct PressRow {
    const char* name;
    std::vector<std::wstring> steps;
    // Radius and area are the texts expected in the two boxes after the last step, not inputs.
    std::wstring radius;
    std::wstring area;
    // The texts of the message boxes expected over the whole script, in order; empty means that
    // none may appear.
    std::vector<std::wstring> messages;
};

// The expected area is the sum of the series, 2*R*R / (1 - 1/2) = 4*R*R: 10 gives 400, 2.5 gives
// 25 and 2 gives 16. An empty box or text that is no number counts as 0. 3E4 fits in four
// characters yet means 30000, whose sum of 3600000000 is more than a signed 32-bit integer holds;
// the rows expect the overflow message and an area left as it was.
const PressRow pressRows[] = {
    {"calculate at start", {L"Изчисли"}, L"10", L"400", {}},
    {"calculate twice", {L"Изчисли", L"Изчисли"}, L"10", L"400", {}},
    {"Space presses the focused Calculate", {L"Space:Изчисли"}, L"10", L"400", {}},
    {"Return presses the focused Calculate", {L"Return:Изчисли"}, L"10", L"400", {}},
    {"Space presses the focused Clear", {L"Изчисли", L"Space:Изтрий"}, L"", L"", {}},
    {"Return presses the focused Clear", {L"Изчисли", L"Return:Изтрий"}, L"", L"", {}},
    {"clear empties both boxes", {L"Изчисли", L"Изтрий"}, L"", L"", {}},
    {"calculate after clear", {L"Изтрий", L"Изчисли"}, L"", L"0", {}},
    {"no number", {L"type:abc", L"Изчисли"}, L"abc", L"0", {}},
    {"fraction", {L"type:2.5", L"Изчисли"}, L"2.5", L"25", {}},
    {"editing the radius leaves the area", {L"Изчисли", L"type:5"}, L"5", L"400", {}},
    {"overflow keeps both boxes",
     {L"Изчисли", L"type:3E4", L"Изчисли"},
     L"3E4",
     L"400",
     {overflowMessage}},
    {"Return reports an overflow",
     {L"type:3E4", L"Return:Изчисли"},
     L"3E4",
     L"",
     {overflowMessage}},
    {"window goes on after an overflow",
     {L"type:3E4", L"Изчисли", L"type:2", L"Изчисли"},
     L"2",
     L"16",
     {overflowMessage}},
    {"two quick clicks are two presses",
     {L"Изтрий", L"Изчисли", L"type:3E4", L"Изчисли", L"Изчисли"},
     L"3E4",
     L"0",
     {overflowMessage, overflowMessage}},
};

class ZantovelPresses : public ZantovelWindow, public testing::WithParamInterface<PressRow> {
protected:
    // Splits the step at its first colon: "Space:Изтрий" becomes the head "Space" and the rest
    // "Изтрий", so Clear gets the focus and then the key. A step without a colon is all head and
    // is taken as the caption to click. Any caption other than "Изчисли" means the Clear button.
    void runStep(const std::wstring& step)
    {
        const auto button = [this](const std::wstring& caption) {
            return control(caption == L"Изчисли" ? calculateButton : clearButton);
        };
        const std::size_t colon = step.find(L':');
        const std::wstring head = step.substr(0, colon);
        const std::wstring rest = colon == std::wstring::npos ? L"" : step.substr(colon + 1);
        if (head == L"type") {
            replaceRadius(rest);
        } else if (head == L"Space" || head == L"Return") {
            SetFocus(button(rest));
            pressKey(head == L"Space" ? VK_SPACE : VK_RETURN);
        } else {
            click(button(step));
        }
    }
};

TEST_P(ZantovelPresses, ShowTheSumClearOrReportTheOverflow)
{
    const PressRow& row = GetParam();
    // Must exist before the first step, so that it sees a message box opened by any press, and
    // must outlive the comparisons below, which read its list.
    const MessageBoxCatcher catcher;
    for (const std::wstring& step : row.steps) {
        runStep(step);
        // A message box that a press opened is answered before the next step.
        pumpMessages(std::chrono::milliseconds(50));
    }
    // Waits for at least the expected number, then pumps once more, so that a surplus message box
    // also gets into the list and fails the exact comparison. With no messages expected the
    // condition holds at once.
    ASSERT_TRUE(pumpUntil([&] { return catcher.messages().size() >= row.messages.size(); }));
    pumpMessages();

    EXPECT_EQ(text(radiusBox), row.radius);
    EXPECT_EQ(text(areaBox), row.area);
    std::vector<std::wstring> shown;
    for (const auto& message : catcher.messages()) {
        EXPECT_EQ(message.title, L"Zantovel");
        EXPECT_EQ(message.owner, form_->window());
        shown.push_back(message.text);
    }
    EXPECT_EQ(shown, row.messages);
    // An overflow is reported but must not end the program, so the window has to be there still.
    EXPECT_TRUE(IsWindowVisible(form_->window()));
}

INSTANTIATE_TEST_SUITE_P(Rows, ZantovelPresses, testing::ValuesIn(pressRows), rowName);

// The paste comes before the typing, and an empty text leaves that action without effect. Without
// selectAll the input is added after the preset "10".
struct LengthRow {
    const char* name;
    bool selectAll;
    std::wstring pasted;
    std::wstring typed;
    std::wstring expected;
};

// Input past the limit is cut and not refused as a whole: after "10", typing "345" keeps "34" and
// gives "1034", and pasting "123" keeps "12" and gives "1012".
const LengthRow lengthRows[] = {
    {"typing stops at four", true, L"", L"123456", L"1234"},
    {"typing after the preset", false, L"", L"345", L"1034"},
    {"typing over a selection", true, L"", L"77", L"77"},
    {"pasting is cut at four", true, L"98765", L"", L"9876"},
    {"pasting after the preset", false, L"123", L"", L"1012"},
};

class RadiusLength : public ZantovelWindow, public testing::WithParamInterface<LengthRow> {};

TEST_P(RadiusLength, IsLimitedToFourCharacters)
{
    const LengthRow& row = GetParam();
    SetFocus(control(radiusBox));
    // End puts the caret behind the preset, whatever the focus change did to the selection.
    // Shift+Home then selects back to the start, so the next input replaces everything.
    pressKey(VK_END);
    if (row.selectAll) {
        pressKey(VK_HOME, {VK_SHIFT});
    }
    if (!row.pasted.empty()) {
        setClipboardText(form_->window(), row.pasted);
        pressKey('V', {VK_CONTROL});
    }
    typeText(row.typed);
    EXPECT_EQ(text(radiusBox), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RadiusLength, testing::ValuesIn(lengthRows), rowName);

struct TabRow {
    const char* name;
    bool shift;
    // The control that must have the focus after each single press. The last entry repeats the
    // first, which proves that the order wraps round after five stops.
    std::vector<ControlId> expected;
};

const TabRow tabRows[] = {
    {"Tab", false, {radiusBox, calculateButton, areaBox, clearButton, statementBox, radiusBox}},
    {"Shift+Tab",
     true,
     {clearButton, areaBox, calculateButton, radiusBox, statementBox, clearButton}},
};

class TabOrder : public ZantovelWindow, public testing::WithParamInterface<TabRow> {};

TEST_P(TabOrder, FollowsTheTabPlacesPastLabelsAndTheHiddenBox)
{
    const TabRow& row = GetParam();
    // The whole path is gathered and compared once at the end, so a failure shows every stop
    // instead of only the first wrong one.
    std::vector<HWND> expected;
    std::vector<HWND> visited;
    for (const ControlId& id : row.expected) {
        expected.push_back(control(id));
        if (row.shift) {
            pressKey(VK_TAB, {VK_SHIFT});
        } else {
            pressKey(VK_TAB);
        }
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TabOrder, testing::ValuesIn(tabRows), rowName);

TEST_F(ZantovelWindow, TabIntoTheRadiusBoxSelectsItsText)
{
    pressKey(VK_TAB);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control(radiusBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // The end of a selection is the position after its last character, so 0 to 2 covers all of the
    // preset "10".
    EXPECT_EQ(end, 2u);
}

struct QuietKeyRow {
    const char* name;
    ControlId focused;
    WORD key;
    // Whether Ctrl is held down while the key is pressed.
    bool control;
};

const QuietKeyRow quietKeyRows[] = {
    {"Return in the radius box", radiusBox, VK_RETURN, false},
    {"Escape in the radius box", radiusBox, VK_ESCAPE, false},
    {"Return in the area box", areaBox, VK_RETURN, false},
    {"Escape in the area box", areaBox, VK_ESCAPE, false},
    {"Return in the statement", statementBox, VK_RETURN, false},
    {"Escape in the statement", statementBox, VK_ESCAPE, false},
    {"Escape on Calculate", calculateButton, VK_ESCAPE, false},
    {"Escape on Clear", clearButton, VK_ESCAPE, false},
    {"Ctrl+Return on Calculate", calculateButton, VK_RETURN, true},
    {"Ctrl+Return on Clear", clearButton, VK_RETURN, true},
};

class QuietKeys : public ZantovelWindow, public testing::WithParamInterface<QuietKeyRow> {};

TEST_P(QuietKeys, TriggerNothing)
{
    const QuietKeyRow& row = GetParam();
    const MessageBoxCatcher catcher;
    replaceRadius(L"3E4"); // a press would show as an overflow
    // Comes after the radius is replaced, since replacing it moves the focus to the radius box.
    // With 3E4 in place either button would leave a trace: Calculate opens a message box, and
    // Clear empties the radius that is compared below.
    SetFocus(control(row.focused));
    if (row.control) {
        pressKey(row.key, {VK_CONTROL});
    } else {
        pressKey(row.key);
    }
    // Nothing is expected to happen, so there is no condition to wait for; a fixed time gives an
    // unwanted press the chance to show itself.
    pumpMessages(std::chrono::milliseconds(100));

    EXPECT_EQ(text(radiusBox), L"3E4");
    EXPECT_EQ(text(areaBox), L"");
    EXPECT_TRUE(catcher.messages().empty());
    EXPECT_TRUE(IsWindow(form_->window()) && IsWindowVisible(form_->window()));
    EXPECT_EQ(GetFocus(), control(row.focused));
}

INSTANTIATE_TEST_SUITE_P(Rows, QuietKeys, testing::ValuesIn(quietKeyRows), rowName);

struct ReadOnlyRow {
    const char* name;
    ControlId box;
};

const ReadOnlyRow readOnlyRows[] = {{"area box", areaBox}, {"statement box", statementBox}};

class ReadOnlyBoxes : public ZantovelWindow, public testing::WithParamInterface<ReadOnlyRow> {};

TEST_P(ReadOnlyBoxes, RefuseInputButKeepTheFocus)
{
    const ReadOnlyRow& row = GetParam();
    // Fills the area box with 400 first. In an empty box the deleting and cutting keys below could
    // change nothing, and the comparison would prove nothing for them.
    click(control(calculateButton));
    const std::wstring before = text(row.box);
    SetFocus(control(row.box));
    typeText(L"12");
    pressKey(VK_BACK);
    pressKey(VK_HOME);
    pressKey(VK_DELETE);
    setClipboardText(form_->window(), L"pasted");
    pressKey('V', {VK_CONTROL});
    pressKey(VK_END, {VK_SHIFT});
    pressKey('X', {VK_CONTROL});
    EXPECT_EQ(text(row.box), before);
    EXPECT_EQ(GetFocus(), control(row.box));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadOnlyBoxes, testing::ValuesIn(readOnlyRows), rowName);

TEST_F(ZantovelWindow, AreaCanBeSelectedAndCopied)
{
    click(control(calculateButton));
    SetFocus(control(areaBox));
    // Replaces whatever the clipboard held, so that the 400 read back can only come from this
    // Ctrl+C. Copying must work although the box is read-only.
    setClipboardText(form_->window(), L"");
    pressKey(VK_HOME);
    pressKey(VK_END, {VK_SHIFT});
    pressKey('C', {VK_CONTROL});
    EXPECT_EQ(clipboardText(form_->window()), L"400");
}

TEST_F(ZantovelWindow, IsFixedWithCloseBoxOnlyAndCentred)
{
    const LONG style = GetWindowLongW(form_->window(), GWL_STYLE);
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so a plain test for non-zero would
    // also accept a window that has a border but no title bar.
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
    // Compares the sums of opposite edges, which are twice the centres, so nothing is lost by
    // halving. A frame 467 wide from 406 to 873 in a work area from 0 to 1280 gives 1279 against
    // 1280: the allowed 1 is the half pixel that an odd difference in width costs.
    EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 1);
}

struct GeometryRow {
    const char* name;
    ControlId id;
    RECT at96; // left, top, right, bottom
    RECT at144;
};

// Rectangles are in the form's client coordinates, borders included. Each edge at 144 is 1.5 times
// the edge at 96 with halves rounded up: the title label's right edge goes from 369 to 553.5 and
// so to 554. The edges are scaled, not the widths, so when one changes, work out its partner from
// the edge.
const GeometryRow geometryRows[] = {
    {"title label", titleLabel, {64, 0, 369, 25}, {96, 0, 554, 38}},
    {"radius caption", radiusCaption, {40, 64, 129, 89}, {60, 96, 194, 134}},
    {"area caption", areaCaption, {40, 104, 129, 129}, {60, 156, 194, 194}},
    {"radius box", radiusBox, {144, 64, 241, 97}, {216, 96, 362, 146}},
    {"area box", areaBox, {144, 104, 241, 137}, {216, 156, 362, 206}},
    {"calculate button", calculateButton, {256, 64, 353, 97}, {384, 96, 530, 146}},
    {"clear button", clearButton, {320, 104, 417, 137}, {480, 156, 626, 206}},
    {"statement box", statementBox, {8, 160, 457, 281}, {12, 240, 686, 422}},
    {"aphorism box", aphorismBox, {40, 216, 489, 337}, {60, 324, 734, 506}},
};

class Geometry : public ZantovelWindow, public testing::WithParamInterface<GeometryRow> {};

TEST_P(Geometry, IsTheTwipsAtTheScreensDpi)
{
    const GeometryRow& row = GetParam();
    const int dpi = screenDpi();
    ASSERT_EQ(form_->dotsPerInch(), dpi);
    const RECT& expected = dpi == 144 ? row.at144 : row.at96;
    RECT client{};
    GetClientRect(form_->window(), &client);
    EXPECT_EQ(client.right, dpi == 144 ? 692 : 461);
    EXPECT_EQ(client.bottom, dpi == 144 ? 435 : 290);
    const RECT rect = clientRectOf(control(row.id));
    EXPECT_EQ((std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}),
              (std::vector<LONG>{expected.left, expected.top, expected.right, expected.bottom}));
}

TEST_P(Geometry, FollowsTheScreenToAnotherDpi)
{
    const GeometryRow& row = GetParam();
    RECT suggested{};
    GetWindowRect(form_->window(), &suggested);
    // The words of the first parameter are the new horizontal and vertical density, and the second
    // points to the suggested window rectangle. The present frame is passed as that suggestion, so
    // in a run started at 96 the larger client area below must come from the form's own layout at
    // 144.
    SendMessageW(form_->window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    GetClientRect(form_->window(), &client);
    EXPECT_EQ(client.right, 692); // 691.5
    EXPECT_EQ(client.bottom, 435);
    const RECT rect = clientRectOf(control(row.id));
    EXPECT_EQ(
        (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}),
        (std::vector<LONG>{row.at144.left, row.at144.top, row.at144.right, row.at144.bottom}));
    // 12 points at 144 dots per inch are 12 * 144 / 72 = 24 pixels; the minus sign means the
    // height of the characters and not of the whole line cell.
    EXPECT_EQ(fontOf(control(row.id)).lfHeight, -24);
}

INSTANTIATE_TEST_SUITE_P(Rows, Geometry, testing::ValuesIn(geometryRows), rowName);

TEST_F(ZantovelWindow, Texts)
{
    EXPECT_EQ(windowText(form_->window()), L"www.example.com Zantovel");
    EXPECT_EQ(text(titleLabel), L"Zantovel");
    EXPECT_EQ(text(radiusCaption), L"Радиус:");
    EXPECT_EQ(text(areaCaption), L"Лице:");
    EXPECT_EQ(text(calculateButton), L"Изчисли");
    EXPECT_EQ(text(clearButton), L"Изтрий");
    EXPECT_EQ(text(statementBox), statementText);
    // Wrapped at the box's width, the seven lines take more than seven rows.
    EXPECT_GT(SendMessageW(control(statementBox), EM_GETLINECOUNT, 0, 0), 7);
    EXPECT_EQ(text(aphorismBox), aphorismText);
    // This box overlaps the statement box in the layout, so it must stay hidden even though it
    // exists and holds its text.
    EXPECT_FALSE(IsWindowVisible(control(aphorismBox)));
    EXPECT_TRUE(IsWindowVisible(control(statementBox)));
}

struct StyleRow {
    const char* name;
    ControlId id;
    const wchar_t* className;
    // Style bits that must all be set, followed by bits of which none may be set. For buttons the
    // type bits are judged apart from both.
    LONG present;
    LONG absent;
};

const StyleRow styleRows[] = {
    {"statement box", statementBox, L"Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP,
     ES_AUTOHSCROLL | WS_HSCROLL},
    {"aphorism box", aphorismBox, L"Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL,
     WS_VISIBLE | WS_HSCROLL},
    {"radius box", radiusBox, L"Edit", ES_CENTER | WS_TABSTOP, ES_READONLY | ES_MULTILINE},
    {"area box", areaBox, L"Edit", ES_CENTER | ES_READONLY | WS_TABSTOP, ES_MULTILINE},
    {"title label", titleLabel, L"Static", SS_CENTER | SS_NOPREFIX, WS_TABSTOP},
    {"radius caption", radiusCaption, L"Static", SS_CENTER | SS_NOPREFIX, WS_TABSTOP},
    {"calculate button", calculateButton, L"Button", BS_OWNERDRAW | WS_TABSTOP, BS_DEFPUSHBUTTON},
    {"clear button", clearButton, L"Button", BS_OWNERDRAW | WS_TABSTOP, BS_DEFPUSHBUTTON},
};

class Styles : public ZantovelWindow, public testing::WithParamInterface<StyleRow> {};

TEST_P(Styles, AreTheControlsKinds)
{
    const StyleRow& row = GetParam();
    wchar_t className[32]{};
    GetClassNameW(control(row.id), className, 32);
    EXPECT_EQ(_wcsicmp(className, row.className), 0) << className;
    const LONG style = this->style(row.id);
    // A button's type is a number in the low four bits, not a set of flags. BS_OWNERDRAW is 0xB
    // and contains the bit of BS_DEFPUSHBUTTON, 0x1, so a plain test for absence would fail on a
    // correct button. The type is compared as a whole instead, which also rules out the default
    // push button, and the mask keeps it out of the two flag checks.
    const LONG typeMask = row.className == std::wstring(L"Button") ? BS_TYPEMASK : 0;
    if (typeMask != 0) {
        EXPECT_EQ(style & typeMask, row.present & typeMask);
    }
    EXPECT_EQ(style & (row.present & ~typeMask), row.present & ~typeMask);
    EXPECT_EQ(style & (row.absent & ~typeMask), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, Styles, testing::ValuesIn(styleRows), rowName);

TEST_F(ZantovelWindow, EveryControlTakesTheWindowFont)
{
    for (const ControlId& id : {titleLabel, radiusCaption, areaCaption, radiusBox, areaBox,
                                calculateButton, clearButton, statementBox, aphorismBox}) {
        const LOGFONTW font = fontOf(control(id));
        EXPECT_STREQ(font.lfFaceName, L"Times New Roman");
        // A negative height asks for the character height: 12 * 96 / 72 = 16 pixels, or 24 at 144.
        EXPECT_EQ(font.lfHeight, screenDpi() == 144 ? -24 : -16); // 12 points
        EXPECT_EQ(font.lfWeight, 400);
        EXPECT_EQ(font.lfCharSet, 204); // Cyrillic
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
    }
}

struct ColourRow {
    const char* name;
    std::optional<ControlId> id; // the window itself when none
    POINT where;                 // from the top left; away from texts and edges
    COLORREF expected;
};

const ColourRow colourRows[] = {
    {"window", std::nullopt, {2, 2}, RGB(192, 192, 255)},
    {"title label", titleLabel, {4, 20}, RGB(255, 192, 128)},
    {"radius caption", radiusCaption, {4, 20}, RGB(255, 192, 128)},
    {"area caption", areaCaption, {4, 20}, RGB(255, 192, 128)},
    {"calculate button", calculateButton, {8, 16}, RGB(128, 255, 128)},
    {"clear button", clearButton, {8, 16}, RGB(255, 128, 128)},
    {"radius box", radiusBox, {6, 26}, RGB(255, 255, 255)},
    {"read-only area box", areaBox, {6, 26}, RGB(255, 255, 255)},
    {"read-only statement", statementBox, {400, 110}, RGB(255, 255, 255)},
};

class Colours : public ZantovelWindow, public testing::WithParamInterface<ColourRow> {};

TEST_P(Colours, ArePaintedAsDescribed)
{
    const ColourRow& row = GetParam();
    HWND const window = row.id ? control(*row.id) : form_->window();
    // Repaints the window and its children before the call returns, so the pixel read below is a
    // finished one. GetPixel answers CLR_INVALID for a point outside the visible client area,
    // which matches no row.
    RedrawWindow(form_->window(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpMessages();
    HDC const dc = GetDC(window);
    const COLORREF painted = GetPixel(dc, row.where.x, row.where.y);
    ReleaseDC(window, dc);
    // A COLORREF keeps red in its lowest byte, so the hexadecimal text reads blue, green, red:
    // RGB(255, 192, 128) is printed as 80c0ff.
    EXPECT_EQ(painted, row.expected) << std::hex << "painted 0x" << painted;
}

INSTANTIATE_TEST_SUITE_P(Rows, Colours, testing::ValuesIn(colourRows), rowName);

TEST_F(ZantovelWindow, ShowsTheProgramIconBigAndSmall)
{
    for (const auto& [kind, size] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        const auto icon =
            reinterpret_cast<HICON>(SendMessageW(form_->window(), WM_GETICON, kind, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        // A black and white icon has no colour bitmap, only a mask of the same width, so the mask
        // is measured then.
        GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap),
                   &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(size));
        // GetIconInfo makes new bitmaps that the caller has to delete. The icon itself still
        // belongs to the window and is left alone.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

struct CloseRow {
    const char* name;
    std::function<void(HWND window, HWND focused)> close;
};

const CloseRow closeRows[] = {
    {"Alt+F4 in a text box",
     [](HWND, HWND) {
         sendKey(VK_F4, {VK_MENU});
     }},
    {"the close box",
     [](HWND window, HWND) {
         // Posted and not sent, so the close is handled by the message loop, as a user's click
         // would be, and not inside this call.
         PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
     }},
};

class Closing : public ZantovelWindow, public testing::WithParamInterface<CloseRow> {};

TEST_P(Closing, EndsTheProgram)
{
    SetFocus(control(radiusBox));
    GetParam().close(form_->window(), control(radiusBox));
    bool quit = false;
    const bool closed = pumpUntil([&] {
        // The quit message is taken from the queue only once, so its sighting has to be remembered
        // over the rounds. The pump stands before the || because, the other way round, a
        // remembered quit would stop the pumping before the window is gone.
        quit = pumpMessages(std::chrono::milliseconds(5)) || quit;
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
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, &services))) {
        return false;
    }
    HWND const probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    auto* const annotation = static_cast<IAccPropServices*>(services);
    const bool works = SUCCEEDED(annotation->SetHwndPropStr(
        probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, L"probe"));
    annotation->Release();
    DestroyWindow(probe);
    return works;
}

// Asks for the name through the accessibility interface, as a screen reader does. On failure it
// returns a text in brackets, so the failed comparison itself tells whether the object or only its
// name was lacking.
std::wstring accessibleName(HWND window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return L"(no accessible object)";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    std::wstring text = name != nullptr ? name : L"(no name)";
    // The caller owns the returned string and frees it after the copy above; SysFreeString accepts
    // null, so the case without a name needs no check.
    SysFreeString(name);
    accessible->Release();
    return text;
}

struct NameRow {
    const char* name;
    ControlId id;
    const wchar_t* expected;
    bool annotated; // named by the program rather than by Windows
};

const NameRow nameRows[] = {
    {"radius box by its caption", radiusBox, L"Радиус:", true},
    {"area box by its caption", areaBox, L"Лице:", true},
    {"calculate button by its text", calculateButton, L"Изчисли", false},
    {"clear button by its text", clearButton, L"Изтрий", false},
};

class ScreenReaderNames : public ZantovelWindow, public testing::WithParamInterface<NameRow> {};

TEST_P(ScreenReaderNames, AreTheCaptionsAndTexts)
{
    const NameRow& row = GetParam();
    // Only the rows named by the program depend on the annotation service, so the button rows
    // still run on a system without it.
    if (row.annotated && !annotationsWork()) {
        GTEST_SKIP() << "this system keeps no names given to controls (Wine 8's annotation "
                        "service answers E_NOTIMPL)";
    }
    EXPECT_EQ(accessibleName(control(row.id)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenReaderNames, testing::ValuesIn(nameRows), rowName);

} // namespace

int main(int argc, char* argv[])
{
    // COM comes first, since the annotation probe creates a COM object and the accessible names
    // are read through COM interfaces. The test status is kept in a variable so that COM is closed
    // after the last test and before the process returns.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
