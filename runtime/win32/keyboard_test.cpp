/*
 * Feeds short message sequences to the key filter without a window and compares what it stops and
 * what the session is asked. Each row gives the messages, the session's fixed answer, the expected
 * fate of each message and the keys the session should see. One filter lives through a whole row,
 * because its memory between messages is what is being tested.
 */
#include "runtime/win32/keyboard.h"
#include "test_support/table.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zantovel::runtime;
using zantovel::runtime::win32::ControlKeyMessages;
using zantovel::testing::rowName;

namespace {

struct Message {
    UINT message;
    WPARAM wParam;
};

struct KeyMessageRow {
    const char* name;
    std::vector<Message> messages;
    bool sessionHandles;       // its answer to every key
    // Has as many entries as there are messages; keysSeen has entries for key-downs only.
    std::vector<bool> stopped; // each message's fate
    std::vector<Key> keysSeen; // by the session
};

const KeyMessageRow keyMessageRows[] = {
    {"a handled key and its character stop",
     {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}},
     true,
     {true, true},
     {Key::returnKey}},
    {"a key passed on and its character go on",
     {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}},
     false,
     {false, false},
     {Key::other}},
    {"a key with Alt is the session's too",
     {{WM_SYSKEYDOWN, VK_RETURN}, {WM_SYSCHAR, '\r'}},
     true,
     {true, true},
     {Key::returnKey}},
    {"a key with Alt passed on reaches Windows",
     {{WM_SYSKEYDOWN, VK_F4}},
     false,
     {false},
     {Key::other}},
    {"only the handled key's own character stops",
     {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}, {WM_CHAR, 'x'}},
     true,
     {true, true, false},
     {Key::returnKey}},
    {"a character after no key goes on", {{WM_CHAR, 'x'}}, true, {false}, {}},
    {"a key let go goes on", {{WM_KEYUP, VK_RETURN}}, true, {false}, {}},
};

class KeyMessages : public testing::TestWithParam<KeyMessageRow> {};

TEST_P(KeyMessages, GoToTheSessionAndStopWhereItHandledTheKey)
{
    const KeyMessageRow& row = GetParam();
    ControlKeyMessages messages;
    std::vector<bool> stopped;
    std::vector<Key> keysSeen;
    for (const Message& message : row.messages) {
        // The flags are 0, so Return comes out as returnKey and not as the keypad's Enter, and no
        // key counts as a repeat.
        stopped.push_back(
            messages.stops(message.message, message.wParam, 0, [&](const KeyPress& key) {
                // Called for key-downs only. A character or key-up that asked the session would
                // add an entry here and fail the row.
                keysSeen.push_back(key.key);
                return row.sessionHandles;
            }));
    }
    EXPECT_EQ(stopped, row.stopped);
    EXPECT_EQ(keysSeen, row.keysSeen);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyMessages, testing::ValuesIn(keyMessageRows), rowName);

} // namespace
