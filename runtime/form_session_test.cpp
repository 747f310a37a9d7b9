#include "runtime/control_table.h"
#include "runtime/error.h"
#include "runtime/form_code.h"
#include "runtime/form_rules.h"
#include "runtime/form_session.h"
#include "runtime/keys.h"
#include "test_support/error_rows.h"
#include "test_support/scripted_code.h"
#include "test_support/table.h"
#include "test_support/test_form.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zantovel::runtime;
namespace errors = zantovel::testing::errors;
using zantovel::testing::rowName;
using zantovel::testing::ScriptedCode;
using zantovel::testing::TestForm;

namespace {

class FakeTextBox final : public TextBox {
public:
    [[nodiscard]] std::string text() const override { return text_; }
    void setText(std::string_view text) override { text_ = text; }
    void setMaxLength(int characters) override { maxLength = characters; }

    int maxLength = -1;

private:
    std::string text_;
};

// A platform with no window: it notes, in order, what the session asks of it.
class RecordingPlatform final : public FormPlatform {
public:
    TextBox& textBox(const ControlId& id) override
    {
        // Noted in made and not in calls, since the session asks for the boxes while it is
        // constructed and the tests compare what comes after that.
        made.push_back("box " + controlName(id));
        // The map makes the box at its first request. Its nodes do not move as others are added,
        // so the reference that the session keeps stays valid.
        return boxes[controlName(id)];
    }
    [[nodiscard]] bool canTakeFocus(const ControlId& id) const override
    {
        // Anything not listed as hidden can take the focus, a label too, so where Tab passes over
        // a label that is the tab chain's doing.
        return hidden.count(controlName(id)) == 0;
    }
    void focus(const ControlId& id, bool selectText) override
    {
        // The suffix shows the selectText argument: expected when Tab reaches a single-line box,
        // and absent for a caption press, the first focus or a window made active again.
        calls.push_back("focus " + controlName(id) + (selectText ? ", text selected" : ""));
    }
    [[nodiscard]] int dotsPerInch() const override { return density; }
    [[nodiscard]] std::optional<PlacementArea> placementArea() const override { return area; }
    void show(std::optional<PixelPoint> topLeft) override
    {
        calls.push_back(topLeft ? "show at " + std::to_string(topLeft->x) + "," +
                                      std::to_string(topLeft->y)
                                : "show");
    }
    void applyLayout(const Layout& layout) override
    {
        made.push_back("layout at " + std::to_string(layout.dotsPerInch));
        layouts.push_back(layout);
    }
    void reportError(std::string_view title, std::string_view text) noexcept override
    {
        calls.push_back("report " + std::string(title) + ": " + std::string(text));
    }
    void showBeside(const std::vector<FormCompanion::Part>& parts) override
    {
        for (const FormCompanion::Part& part : parts) {
            calls.push_back("beside " + part.elementId + ": " + part.html);
        }
    }
    [[nodiscard]] SystemSeesKeys systemSeesKeys() const override { return seesKeys; }
    [[nodiscard]] ChainEnds tabChainEnds() const override { return ends; }

    std::map<std::string, FakeTextBox> boxes;
    std::set<std::string> hidden;
    ChainEnds ends = ChainEnds::wrap;
    SystemSeesKeys seesKeys = SystemSeesKeys::beforeWindow;
    int density = 96;
    std::optional<PlacementArea> area = PlacementArea{{0, 0, 1000, 800}, {300, 100}};
    std::vector<std::string> calls;
    std::vector<std::string> made; // the layouts and the boxes asked for, in order
    std::vector<Layout> layouts;
};

// What the tests expect follows from this form: it lists Box-3 before Box-0, but Tab goes from
// Box-0 to Box-3 and then to Button-0.
const TestForm testForm("Надпис:", "Serif");
const ControlId box0{"Box", 0};
const ControlId box3{"Box", 3};
const ControlId button0{"Button", 0};
const ControlId caption0{"Caption", 0};

// The session's answer: whether the platform stops the key or passes it on to the control.
constexpr bool stopped = true;
constexpr bool passedOn = false;

constexpr KeyPress plain(Key key)
{
    return {.key = key};
}

// What stands beside the window, shown as one part for each thing it hears of.
class RecordingCompanion final : public FormCompanion {
public:
    [[nodiscard]] std::string frame() const override { return "frame"; }
    [[nodiscard]] std::vector<Part> initialParts() override { return {{"start", "letters"}}; }
    [[nodiscard]] std::vector<Part> partsAfterClick(const ControlId& button,
                                                    const TextOf& textOf) override
    {
        // Asks for both boxes whether or not the handler read them, so the note shows the recorded
        // text or the present one for each; two empty boxes give a bare bar.
        return {{"clicked " + controlName(button), textOf(box0) + "|" + textOf(box3)}};
    }
    [[nodiscard]] std::vector<Part> partsAfterEdit(const ControlId& box,
                                                   std::string_view text) override
    {
        return {{"edited " + controlName(box), std::string(text)}};
    }
    [[nodiscard]] std::vector<Part> partsAfterInput(std::string_view elementId,
                                                    std::string_view value) override
    {
        if (elementId == "type") {
            typed_ = Typed{box0, std::string(value)};
        }
        return {{std::string(elementId), std::string(value)}};
    }
    [[nodiscard]] std::optional<Typed> takeTyped() override { return std::exchange(typed_, {}); }

private:
    std::optional<Typed> typed_;
};

// Makes a session before each test and owns what it leans on. Members are destroyed in reverse
// order, so the session, which holds a reference to the platform, has to be declared after it.
class Session : public testing::Test {
protected:
    void makeSession(FormCompanionFactory companion = {})
    {
        // Emplaced because a description with a reference member can be constructed but not
        // assigned to.
        project_.emplace(testForm.project());
        // Has to be set before the session is made: the constructor calls the factory once, and an
        // empty one means that nothing stands beside the window.
        project_->companion = std::move(companion);
        session_ = std::make_unique<FormSession>(*project_, platform_);
        // Throws if the form made some other kind of handlers. The session owns the object, so the
        // pointer is good only as long as session_ is.
        code_ = &dynamic_cast<ScriptedCode&>(session_->code());
        // Setting the hooks after the constructor is early enough, since load waits for start and
        // click for a press.
        code_->onLoad = [this](const Controls&) {
            platform_.calls.push_back("load");
        };
        code_->onClick = [this](const Controls&) {
            platform_.calls.push_back("click");
        };
    }
    void SetUp() override { makeSession(); }

    RecordingPlatform platform_;
    std::optional<ProjectDescription> project_;
    std::unique_ptr<FormSession> session_;
    ScriptedCode* code_ = nullptr;
};

// The same window with something beside it.
class Beside : public Session {
protected:
    // Replaces the base's SetUp rather than adding to it, so that just one session is made, with
    // its companion from the start.
    void SetUp() override
    {
        makeSession([] { return std::make_unique<RecordingCompanion>(); });
    }
};

struct StartRow {
    const char* name;
    std::optional<PlacementArea> area;
    std::vector<std::string> expectedCalls;
};

// The place is (1000 - 300) / 2 across and (800 - 100) / 2 down, 350 each. With no area there is
// nothing to reckon from, so show gets no place, and the order of the calls stays the same.
const StartRow startRows[] = {
    {"centred in the work area",
     PlacementArea{{0, 0, 1000, 800}, {300, 100}},
     {"load", "show at 350,350", "focus Box-0"}},
    {"where the host places the window", std::nullopt, {"load", "show", "focus Box-0"}},
};

class Start : public Session, public testing::WithParamInterface<StartRow> {};

TEST_P(Start, LoadsThenShowsThenFocusesTheLowestTabPlace)
{
    // Can be set this late because start asks for the area after the load handler, and the
    // constructor does not ask at all.
    platform_.area = GetParam().area;
    session_->start();
    EXPECT_EQ(platform_.calls, GetParam().expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Rows, Start, testing::ValuesIn(startRows), rowName);

TEST_F(Session, LaysTheControlsOutAtThePlatformsDensityBeforeTheHandlersSeeThem)
{
    // A platform of its own, since the fixture's session was already laid out at 96 and the
    // density is read in the constructor.
    RecordingPlatform platform;
    platform.density = 144;
    const FormSession session(testForm.project(), platform);
    // The layout comes first, then the boxes in the order of creation. The label and the button
    // are not asked for, as the session wants only single-line boxes.
    EXPECT_EQ(platform.made, (std::vector<std::string>{"layout at 144", "box Box-3", "box Box-0"}));
    ASSERT_EQ(platform.layouts.size(), 1u);
    EXPECT_EQ(platform.layouts.front().client, (PixelSize{450, 150}));
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(Session, FirstFocusPassesOverWhatCannotTakeIt)
{
    platform_.hidden = {"Box-0"};
    session_->start();
    EXPECT_EQ(platform_.calls.back(), "focus Box-3");
}

TEST_F(Session, ALoadErrorIsReportedAndTheWindowStillShows)
{
    code_->onLoad = [](const Controls&) {
        throw overflowError();
    };
    session_->start();
    // The hook replaced the one that notes load, so the report stands in its place, ahead of the
    // window being shown. The error stops in runReported and start goes on.
    EXPECT_EQ(platform_.calls,
              (std::vector<std::string>{"report Tester: " + std::string(errors::overflowRow.report),
                                        "show at 350,350", "focus Box-0"}));
}

TEST_F(Session, HandlersSeeThePlatformsSingleLineBoxesOnly)
{
    TextBox& box = code_->controls.textBoxArray("Box").element(3);
    box.setMaxLength(4);
    EXPECT_EQ(platform_.boxes["Box-3"].maxLength, 4);
    EXPECT_EQ(platform_.boxes.size(), 2u);
    // The view lists every control, but a button or a label is entered with no box behind it, and
    // asking for it as a text box is an error.
    EXPECT_THROW((void)code_->controls.textBoxArray("Button").element(0), Error);
    EXPECT_THROW((void)code_->controls.textBoxArray("Caption").element(0), Error);
}

struct PressRow {
    const char* name;
    ControlId pressed;
    std::set<std::string> hidden;
    std::vector<ControlId> expectedClicks;
    std::vector<std::string> expectedCalls;
};

// A caption's box gets the focus without its text selected. An id that the form does not hold is
// dropped before any handler runs, so Button-9 leaves no click.
const PressRow pressRows[] = {
    {"a button calls the click handler", button0, {}, {button0}, {"click"}},
    {"a text box is no button", box3, {}, {}, {}},
    {"a caption gives its box the focus", caption0, {}, {}, {"focus Box-0"}},
    {"a caption of a hidden box", caption0, {"Box-0"}, {}, {}},
    {"no such control", {"Button", 9}, {}, {}, {}},
};

class Presses : public Session, public testing::WithParamInterface<PressRow> {};

TEST_P(Presses, ClickAButtonOrFocusTheBoxOfACaption)
{
    platform_.hidden = GetParam().hidden;
    session_->pressed(GetParam().pressed);
    EXPECT_EQ(code_->clicks, GetParam().expectedClicks);
    EXPECT_EQ(platform_.calls, GetParam().expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Rows, Presses, testing::ValuesIn(pressRows), rowName);

class HandlerErrors : public Beside, public testing::WithParamInterface<errors::ErrorRow> {};

TEST_P(HandlerErrors, AreReportedUnderTheProgramsNameAndTheWindowGoesOn)
{
    code_->onClick = GetParam().handler;
    session_->pressed(button0);
    // What is beside the window hears of the click all the same, after the report.
    EXPECT_EQ(platform_.calls,
              (std::vector<std::string>{"report Tester: " + std::string(GetParam().report),
                                        "beside clicked Button-0: |"}));
    // With no hook the second press raises nothing, so it adds one note, the companion's, to the
    // two from the first: three in all.
    code_->onClick = nullptr;
    session_->pressed(button0);
    EXPECT_EQ(code_->clicks.size(), 2u);
    EXPECT_EQ(platform_.calls.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Rows, HandlerErrors, testing::ValuesIn(errors::errorRows), rowName);

TEST_F(Beside, ShowsItsFirstPartsBeforeTheLoadHandlerRuns)
{
    session_->start();
    ASSERT_FALSE(platform_.calls.empty());
    EXPECT_EQ(platform_.calls.front(), "beside start: letters");
    EXPECT_EQ(platform_.calls.at(1), "load");
}

TEST_F(Beside, FollowsTheTextsTheClickHandlerReadAndTheOthersAsTheyAreNow)
{
    // Set on the fake itself, past the session's wrapper, so that nothing counts as read yet.
    platform_.boxes["Box-0"].setText("2.5");
    platform_.boxes["Box-3"].setText("earlier");
    code_->onClick = [](const Controls& controls) {
        TextBox& box = controls.textBoxArray("Box").element(0);
        // This read is what the companion is given: the wrapper keeps 2.5, although the box has
        // been changed by the time the companion asks.
        const std::string read = box.text();
        box.setText(read + " read");
    };
    session_->pressed(button0);
    // A press with no read of a box follows the box as it is.
    code_->onClick = nullptr;
    // Each button press first forgets the earlier reads. Nothing is read this time, so the
    // companion gets the box's present text and not the 2.5 kept from the first press.
    session_->pressed(button0);
    EXPECT_EQ(platform_.calls,
              (std::vector<std::string>{"beside clicked Button-0: 2.5|earlier",
                                        "beside clicked Button-0: 2.5 read|earlier"}));
}

TEST_F(Beside, HearsItsOwnInputs)
{
    session_->inputBesideChanged("step", "3");
    EXPECT_EQ(platform_.calls, std::vector<std::string>{"beside step: 3"});
}

// As though the user typed it: the box holds it, no handler runs, and what stands beside the
// window hears of the edit.
TEST_F(Beside, TypesIntoABoxForWhatStandsBesideIt)
{
    session_->inputBesideChanged("type", "4.87");
    session_->inputBesideChanged("step", "3");
    EXPECT_EQ(platform_.boxes["Box-0"].text(), "4.87");
    EXPECT_EQ(platform_.calls,
              (std::vector<std::string>{"beside type: 4.87", "beside edited Box-0: 4.87",
                                        "beside step: 3"}));
}

// An edit is no press: it runs no handler, and what a later click follows is what the handler
// reads then.
TEST_F(Beside, HearsAnEditedBoxAsItIsNowAndRunsNoHandler)
{
    platform_.boxes["Box-0"].setText("2.5");
    code_->onClick = [this](const Controls& controls) {
        platform_.calls.push_back("click " + controls.textBoxArray("Box").element(0).text());
    };
    session_->pressed(button0);
    platform_.boxes["Box-0"].setText("4");
    session_->textEdited(box0);
    // A button has no box in the session, so this is ignored and adds no note.
    session_->textEdited(button0);
    // The edit shows 4 and not the recorded 2.5, as textEdited takes the text of the box itself.
    EXPECT_EQ(platform_.calls,
              (std::vector<std::string>{"click 2.5", "beside clicked Button-0: 2.5|",
                                        "beside edited Box-0: 4"}));
    EXPECT_EQ(platform_.boxes["Box-0"].text(), "4");
}

TEST_F(Session, ShowsNothingBesideAWindowWithNothingBesideIt)
{
    session_->pressed(button0);
    session_->textEdited(box0);
    session_->inputBesideChanged("step", "3");
    EXPECT_EQ(platform_.calls, std::vector<std::string>{"click"});
}

struct SystemKeyRow {
    const char* name;
    SystemSeesKeys seesKeys;
    bool stopped;
};

// Alt+Space opens the window's menu: the system's, which the window must not keep from it.
const SystemKeyRow systemKeyRows[] = {
    {"where the system saw it first, it goes no further", SystemSeesKeys::beforeWindow, stopped},
    {"where the system sees it after the window, it goes on", SystemSeesKeys::afterWindow,
     passedOn},
};

class SystemKeys : public Session, public testing::WithParamInterface<SystemKeyRow> {};

TEST_P(SystemKeys, AreStoppedOrPassedOnAsThePlatformsSystemSeesThem)
{
    platform_.seesKeys = GetParam().seesKeys;
    // The key action is toSystem in both rows, and the platform's answer alone decides between
    // stopping the key and passing it on.
    EXPECT_EQ(session_->keyPressed(button0, {.key = Key::space, .modifiers = {.alt = true}}),
              GetParam().stopped);
    EXPECT_EQ(platform_.calls, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, SystemKeys, testing::ValuesIn(systemKeyRows), rowName);

struct KeyRow {
    const char* name;
    ControlKind target;
    KeyPress key;
    KeyAction expected;
};

// On a button, Return and keypad Enter press through the session, while a first Space is left to
// the button's own handling. A repeat of these comes to nothing, which the session stops, so that
// a held key cannot press again. With modifiers they come to nothing too, except Alt+Space, which
// is the system's. In a box Space may repeat, as that is typing. Alt+Tab comes out as toControl,
// so it is passed on whatever systemSeesKeys says.
const KeyRow keyRows[] = {
    {"Return presses a button", ControlKind::pushButton, plain(Key::returnKey),
     KeyAction::pressButton},
    {"keypad Enter presses a button", ControlKind::pushButton, plain(Key::keypadEnter),
     KeyAction::pressButton},
    {"Space is the button's own", ControlKind::pushButton, plain(Key::space), KeyAction::toControl},
    {"Return held down presses once",
     ControlKind::pushButton,
     {.key = Key::returnKey, .autoRepeat = true},
     KeyAction::nothing},
    {"keypad Enter held down presses once",
     ControlKind::pushButton,
     {.key = Key::keypadEnter, .autoRepeat = true},
     KeyAction::nothing},
    {"Space held down presses once",
     ControlKind::pushButton,
     {.key = Key::space, .autoRepeat = true},
     KeyAction::nothing},
    {"Ctrl+Return",
     ControlKind::pushButton,
     {.key = Key::returnKey, .modifiers = {.control = true}},
     KeyAction::nothing},
    {"Shift+Return",
     ControlKind::pushButton,
     {.key = Key::returnKey, .modifiers = {.shift = true}},
     KeyAction::nothing},
    {"Alt+Return",
     ControlKind::pushButton,
     {.key = Key::returnKey, .modifiers = {.alt = true}},
     KeyAction::nothing},
    {"Alt+Space on a button is the system's",
     ControlKind::pushButton,
     {.key = Key::space, .modifiers = {.alt = true}},
     KeyAction::toSystem},
    {"Ctrl+Alt+Space presses nothing",
     ControlKind::pushButton,
     {.key = Key::space, .modifiers = {.control = true, .alt = true}},
     KeyAction::nothing},
    {"Windows key and Return",
     ControlKind::pushButton,
     {.key = Key::returnKey, .modifiers = {.meta = true}},
     KeyAction::nothing},
    {"Ctrl+keypad Enter",
     ControlKind::pushButton,
     {.key = Key::keypadEnter, .modifiers = {.control = true}},
     KeyAction::nothing},
    {"Ctrl+Space",
     ControlKind::pushButton,
     {.key = Key::space, .modifiers = {.control = true}},
     KeyAction::nothing},
    {"Escape on a button", ControlKind::pushButton, plain(Key::escape), KeyAction::nothing},
    {"a letter on a button", ControlKind::pushButton, plain(Key::other), KeyAction::toControl},
    {"Return in a text box", ControlKind::textBox, plain(Key::returnKey), KeyAction::nothing},
    {"keypad Enter in a text box", ControlKind::textBox, plain(Key::keypadEnter),
     KeyAction::nothing},
    {"Escape in a text box", ControlKind::textBox, plain(Key::escape), KeyAction::nothing},
    {"Space types in a text box", ControlKind::textBox, plain(Key::space), KeyAction::toControl},
    {"Space held down types on",
     ControlKind::textBox,
     {.key = Key::space, .autoRepeat = true},
     KeyAction::toControl},
    {"a letter types in a text box", ControlKind::textBox, plain(Key::other), KeyAction::toControl},
    {"Tab from a box", ControlKind::textBox, plain(Key::tab), KeyAction::focusNext},
    {"Tab from a button", ControlKind::pushButton, plain(Key::tab), KeyAction::focusNext},
    {"Tab held down goes on",
     ControlKind::textBox,
     {.key = Key::tab, .autoRepeat = true},
     KeyAction::focusNext},
    {"Shift+Tab",
     ControlKind::pushButton,
     {.key = Key::tab, .modifiers = {.shift = true}},
     KeyAction::focusPrevious},
    {"Ctrl+Tab is the control's",
     ControlKind::textBox,
     {.key = Key::tab, .modifiers = {.control = true}},
     KeyAction::toControl},
    {"Alt+Tab is the system's",
     ControlKind::textBox,
     {.key = Key::tab, .modifiers = {.alt = true}},
     KeyAction::toControl},
};

class KeyActions : public testing::TestWithParam<KeyRow> {};

TEST_P(KeyActions, AreDecidedByTheKeyAndTheControlsKind)
{
    EXPECT_EQ(keyAction(GetParam().target, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyActions, testing::ValuesIn(keyRows), rowName);

struct SessionKeyRow {
    const char* name;
    ControlId target;
    KeyPress key;
    bool stopped;
    std::vector<std::string> expectedCalls;
};

// No row calls start: a move begins from the target given, not from the focus that the session
// remembers. From Button-0, Tab comes round to Box-0, since the platform here wraps. In the last
// row the id is not found, so Return is passed on before the key is judged, though in a box of the
// window it is stopped.
const SessionKeyRow sessionKeyRows[] = {
    {"Return presses the focused button", button0, plain(Key::returnKey), stopped, {"click"}},
    {"a repeat presses nothing", button0, {.key = Key::returnKey, .autoRepeat = true}, stopped, {}},
    {"Space goes to the button itself", button0, plain(Key::space), passedOn, {}},
    {"Return in a box does nothing", box3, plain(Key::returnKey), stopped, {}},
    {"typing goes to the box", box3, plain(Key::other), passedOn, {}},
    {"Tab into a box selects its text",
     box0,
     plain(Key::tab),
     stopped,
     {"focus Box-3, text selected"}},
    {"Tab onto a button", box3, plain(Key::tab), stopped, {"focus Button-0"}},
    {"Tab wraps around past the label",
     button0,
     plain(Key::tab),
     stopped,
     {"focus Box-0, text selected"}},
    {"Shift+Tab wraps around back",
     box0,
     {.key = Key::tab, .modifiers = {.shift = true}},
     stopped,
     {"focus Button-0"}},
    {"a key for no control of the window", {"Box", 9}, plain(Key::returnKey), passedOn, {}},
};

class SessionKeys : public Session, public testing::WithParamInterface<SessionKeyRow> {};

TEST_P(SessionKeys, PressMoveOrPassOn)
{
    const SessionKeyRow& row = GetParam();
    EXPECT_EQ(session_->keyPressed(row.target, row.key), row.stopped);
    EXPECT_EQ(platform_.calls, row.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Rows, SessionKeys, testing::ValuesIn(sessionKeyRows), rowName);

TEST_F(Session, TabPassesOverWhatCannotTakeTheFocus)
{
    platform_.hidden = {"Box-3"};
    EXPECT_EQ(session_->keyPressed(box0, plain(Key::tab)), stopped);
    EXPECT_EQ(session_->keyPressed(button0, {.key = Key::tab, .modifiers = {.shift = true}}),
              stopped);
    EXPECT_EQ(platform_.calls,
              (std::vector<std::string>{"focus Button-0", "focus Box-0, text selected"}));
}

struct LeavingTabRow {
    const char* name;
    ControlId target;
    bool shift;
    std::set<std::string> hidden;
    bool stopped;
    std::vector<std::string> expectedCalls;
};

// The chain is Box-0, Box-3, Button-0. With Button-0 hidden, Tab from Box-3 finds nothing further
// and is passed on, just as it is from Button-0 itself, so a hidden control at an end does not
// hold the focus in the window.
const LeavingTabRow leavingTabRows[] = {
    {"within the chain as in a window of its own",
     box0,
     false,
     {},
     stopped,
     {"focus Box-3, text selected"}},
    {"past the last, to the host", button0, false, {}, passedOn, {}},
    {"before the first, to the host", box0, true, {}, passedOn, {}},
    {"past a hidden last, to the host", box3, false, {"Button-0"}, passedOn, {}},
    {"back past a hidden first, to the host", box3, true, {"Box-0"}, passedOn, {}},
};

// Where the window stands among its host's controls, Tab goes on to them from its ends.
class LeavingTab : public Session, public testing::WithParamInterface<LeavingTabRow> {};

TEST_P(LeavingTab, MovesWithinTheWindowAndLeavesAtItsEnds)
{
    const LeavingTabRow& row = GetParam();
    platform_.ends = ChainEnds::leave;
    platform_.hidden = row.hidden;
    EXPECT_EQ(
        session_->keyPressed(row.target, {.key = Key::tab, .modifiers = {.shift = row.shift}}),
        row.stopped);
    EXPECT_EQ(platform_.calls, row.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Rows, LeavingTab, testing::ValuesIn(leavingTabRows), rowName);

TEST_F(Session, FocusThatTabTookOutOfTheWindowIsNotTakenBack)
{
    platform_.ends = ChainEnds::leave;
    session_->start();
    // Button-0 ends the chain, so this marks the focus as gone to the host; the rest of the test
    // rests on that mark.
    ASSERT_EQ(session_->keyPressed(button0, plain(Key::tab)), passedOn);
    session_->activationChanged(false, nullptr);
    platform_.calls.clear();
    session_->activationChanged(true, nullptr);
    // The session still remembers Box-0 from start, but does not give it the focus while the mark
    // stands.
    EXPECT_EQ(platform_.calls, std::vector<std::string>{});
    // Once the focus is in the window again, it is given back as before.
    session_->activationChanged(false, &box3);
    // Being told of Box-3, even as the window went inactive, cleared the mark and made it the
    // control to return to.
    session_->activationChanged(true, nullptr);
    EXPECT_EQ(platform_.calls, std::vector<std::string>{"focus Box-3"});
}

TEST_F(Session, AHandlerErrorFromAKeyIsReportedAndTheKeyTaken)
{
    code_->onClick = [](const Controls&) {
        throw overflowError();
    };
    // The error was dealt with inside the press, so the key still counts as handled and the
    // platform does not act on it too.
    EXPECT_EQ(session_->keyPressed(button0, plain(Key::keypadEnter)), stopped);
    ASSERT_EQ(platform_.calls.size(), 1u);
    // A search from the right that may start no later than 0 can match only at the front, so this
    // checks how the text begins.
    EXPECT_EQ(platform_.calls.front().rfind("report Tester: ", 0), 0u);
}

TEST_F(Session, ANewDensityLaysTheWindowOutAgain)
{
    session_->densityChanged(144);
    // One layout is from the making of the session and one from the change. The platform's own
    // density is still 96; the value passed in is what counts.
    ASSERT_EQ(platform_.layouts.size(), 2u);
    const Layout& layout = platform_.layouts.back();
    EXPECT_EQ(layout.dotsPerInch, 144);
    EXPECT_EQ(layout.client, (PixelSize{450, 150}));
    // A point is 1/72 inch, so the height is 10 * 144 / 72.
    EXPECT_EQ(layout.fontPixels, 20); // 10 points
    ASSERT_EQ(layout.controls.size(), 4u);
    EXPECT_EQ(layout.controls.front().id, box3);
    EXPECT_EQ(layout.controls.front().bounds, (PixelRect{2, 3, 150, 30})); // 2.2 and 3
}

struct ActivationRow {
    const char* name;
    std::function<void(FormSession&, RecordingPlatform&)> before; // the window is deactivated
    const ControlId* focusedOnActivation;
    std::vector<std::string> expectedCalls; // on activation
};

// In the second row Tab from Box-0 made Box-3 the remembered control, and a deactivation that
// names no control leaves that as it is; the focus comes back without selecting the text. Where
// the platform has already put the focus on a control, no call is made. A remembered control that
// is hidden by now, or none at all, leads to the first in the chain, Box-0.
const ActivationRow activationRows[] = {
    {"back to the control that had the focus",
     [](FormSession& session, RecordingPlatform&) { session.activationChanged(false, &box3); },
     nullptr,
     {"focus Box-3"}},
    {"where the session last moved it",
     [](FormSession& session, RecordingPlatform&) {
         (void)session.keyPressed(box0, plain(Key::tab));
         session.activationChanged(false, nullptr);
     },
     nullptr,
     {"focus Box-3, text selected", "focus Box-3"}},
    {"the platform's focus stays",
     [](FormSession& session, RecordingPlatform&) { session.activationChanged(false, &box3); },
     &box0,
     {}},
    {"the first, where the last one is hidden now",
     [](FormSession& session, RecordingPlatform& platform) {
         session.activationChanged(false, &box3);
         platform.hidden = {"Box-3"};
     },
     nullptr,
     {"focus Box-0"}},
    {"the first, where none had it",
     [](FormSession&, RecordingPlatform&) {},
     nullptr,
     {"focus Box-0"}},
};

class Activation : public Session, public testing::WithParamInterface<ActivationRow> {};

TEST_P(Activation, GivesTheFocusBackWhereThePlatformPutItNowhere)
{
    const ActivationRow& row = GetParam();
    // Runs on the same session and platform, so a row's expected calls include those that this
    // step makes.
    row.before(*session_, platform_);
    session_->activationChanged(true, row.focusedOnActivation);
    EXPECT_EQ(platform_.calls, row.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Rows, Activation, testing::ValuesIn(activationRows), rowName);

struct LayoutRow {
    const char* name;
    int dotsPerInch;
    TwipRect twips;
    PixelRect expected;
};

// A pixel is 1440 / dpi twips: 15, 12, 10 and 7.5 for the four densities. At 192 all four values
// divide exactly, 6735 / 7.5 being 898. In the last row 22 twips are 1.47 pixels and give 1, while
// 7 and 8 lie either side of half a pixel and give 0 and 1.
const LayoutRow layoutRows[] = {
    {"96 dpi, 15 twips a pixel", 96, {2160, 960, 1455, 495}, {144, 64, 97, 33}},
    {"120 dpi", 120, {2160, 960, 1455, 495}, {180, 80, 121, 41}},               // 121.25, 41.25
    {"144 dpi, halves go up", 144, {2160, 960, 1455, 495}, {216, 96, 146, 50}}, // 145.5, 49.5
    {"192 dpi", 192, {600, 3240, 6735, 1815}, {80, 432, 898, 242}},
    {"nearer one pixel than two", 96, {22, 0, 7, 8}, {1, 0, 0, 1}},
};

class PixelRects : public testing::TestWithParam<LayoutRow> {};

TEST_P(PixelRects, AreTheTwipsAtTheDensity)
{
    EXPECT_EQ(pixelRect(GetParam().twips, GetParam().dotsPerInch), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PixelRects, testing::ValuesIn(layoutRows), rowName);

struct CentreRow {
    const char* name;
    PixelRect workArea;
    PixelSize frame;
    PixelPoint expected;
};

// The area's own corner is added after the halving: with the bar, 40 + (1040 - 319) / 2 is 400,
// and on the left-hand screen -1280 + (1280 - 467) / 2 is -874, the 406.5 having lost its half. In
// the last row (300 - 319) / 2 is -9.
const CentreRow centreRows[] = {
    {"a whole screen", {0, 0, 1024, 768}, {467, 319}, {278, 224}},
    {"a task bar at the top", {0, 40, 1920, 1040}, {467, 319}, {726, 400}},
    {"a second screen on the left", {-1280, 0, 1280, 1024}, {467, 319}, {-874, 352}},
    {"larger than the work area", {0, 0, 400, 300}, {467, 319}, {-33, -9}},
};

class Centring : public testing::TestWithParam<CentreRow> {};

TEST_P(Centring, PutsTheFramedWindowInTheMiddleOfTheWorkArea)
{
    EXPECT_EQ(centredIn(GetParam().workArea, GetParam().frame), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Centring, testing::ValuesIn(centreRows), rowName);

struct NameRow {
    const char* name;
    ControlId id;
    const char* expected;
};

// Box-0 has both a name of its own and a caption that names it, and Box-1 only its own name, so a
// test can tell which wins.
const ControlDescription namedControls[] = {
    {.kind = ControlKind::textBox, .id = {"Box", 0}, .accessibleName = "overruled"},
    {.kind = ControlKind::textBox, .id = {"Box", 1}, .accessibleName = "Поле"},
    {.kind = ControlKind::pushButton, .id = {"Button", 0}, .text = "Go", .accessibleName = "Go"},
    {.kind = ControlKind::label,
     .id = {"Caption", 0},
     .text = "Радиус:",
     .buddy = ControlId{"Box", 0}},
    {.kind = ControlKind::label, .id = {"Caption", 1}, .text = "Title"},
};

const NameRow nameRows[] = {
    {"a box by the caption that names it, as it stands", {"Box", 0}, "Радиус:"},
    {"a box that no caption names, by its own", {"Box", 1}, "Поле"},
    {"a button by its own", {"Button", 0}, "Go"},
    {"a label by none: its text is read", {"Caption", 1}, ""},
};

class AccessibleNames : public testing::TestWithParam<NameRow> {};

TEST_P(AccessibleNames, ComeFromTheCaptionThatNamesTheControl)
{
    const ControlDescription* const control = findControl(namedControls, GetParam().id);
    // An id missing from the table ends the test here, before the pointer is followed.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(accessibleName(namedControls, *control), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AccessibleNames, testing::ValuesIn(nameRows), rowName);

TEST(NamingLabel, IsTheLabelWhoseBuddyTheControlIs)
{
    // Compares addresses: the result must be the label in the caller's own table, not a copy of
    // it.
    EXPECT_EQ(namingLabel(namedControls, {"Box", 0}), &namedControls[3]);
    EXPECT_EQ(namingLabel(namedControls, {"Box", 1}), nullptr);
}

struct LineEndRow {
    const char* name;
    const char* stored;
    const char* lineEnd;
    const char* expected;
};

// In the first row the pairs are found at 3 and 8, and after the second the text is used up, so
// nothing follows the last line end. Empty lines keep their number, as each pair is replaced by
// itself. A CR or LF without its partner is copied like any other character.
const LineEndRow lineEndRows[] = {
    {"CR LF becomes LF", "one\r\ntwo\r\n", "\n", "one\ntwo\n"},
    {"CR LF stays CR LF", "one\r\ntwo\r\n", "\r\n", "one\r\ntwo\r\n"},
    {"no line end at the end", "one\r\ntwo", "\n", "one\ntwo"},
    {"empty lines", "\r\n\r\n", "\n", "\n\n"},
    {"a lone CR or LF is no stored line end", "a\rb\nc", "\n", "a\rb\nc"},
    {"Cyrillic", "ред\r\n", "\n", "ред\n"},
    {"empty", "", "\n", ""},
};

class LineEnds : public testing::TestWithParam<LineEndRow> {};

TEST_P(LineEnds, AreThePlatforms)
{
    EXPECT_EQ(withLineEnds(GetParam().stored, GetParam().lineEnd), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LineEnds, testing::ValuesIn(lineEndRows), rowName);

} // namespace
