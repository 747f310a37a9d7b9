#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Drives a window of this thread the way a user would, through Windows' own input queue,
// and runs the thread's messages meanwhile.
namespace zantovel::testing::win32 {

// The standard controls of common controls 6, which the program's manifest asks for.
inline void initialiseCommonControls()
{
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
}

// Dispatches this thread's messages for a while. A WM_QUIT is taken off the queue and noted.
inline bool pumpMessages(std::chrono::milliseconds duration = std::chrono::milliseconds(30))
{
    bool quit = false;
    const auto end = std::chrono::steady_clock::now() + duration;
    do {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (std::chrono::steady_clock::now() < end);
    return quit;
}

// Runs messages until the condition holds, or the time is up; says which.
inline bool pumpUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(2000))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        pumpMessages(std::chrono::milliseconds(5));
    }
    return true;
}

// An extended key is the keypad's Enter rather than Return, for one.
inline INPUT keyInput(WORD key, bool up, bool extended = false)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// Puts a key, pressed with the given modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU) and let
// go, into the input queue, for the caller's own message loop to take.
inline void sendKey(WORD key, const std::vector<WORD>& modifiers = {}, bool extended = false)
{
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) {
        inputs.push_back(keyInput(modifier, false));
    }
    inputs.push_back(keyInput(key, false, extended));
    inputs.push_back(keyInput(key, true, extended));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        inputs.push_back(keyInput(*modifier, true));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A key held down until the keyboard repeats it, and let go. It goes down through the input
// queue; the repeats are the messages that Windows sends the focused window for a held key,
// marked as repeats, each after the messages of the one before have run. (A message box that
// the first one opened takes the focus for a while, and Wine then forgets that the key is
// down, so the input queue alone would send the repeats as new presses.)
inline void holdKey(WORD key, bool extended = false, int repeats = 3)
{
    INPUT down = keyInput(key, false, extended);
    SendInput(1, &down, sizeof(INPUT));
    pumpMessages();
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM flags = 1 | scanCode | (extended ? 1 << 24 : 0) | (1 << 30);
    for (int i = 0; i < repeats; ++i) {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, flags);
        pumpMessages();
    }
    INPUT up = keyInput(key, true, extended);
    SendInput(1, &up, sizeof(INPUT));
    pumpMessages();
}

// Presses a key as sendKey() does, and runs the messages that it brings.
inline void pressKey(WORD key, const std::vector<WORD>& modifiers = {}, bool extended = false)
{
    sendKey(key, modifiers, extended);
    pumpMessages();
}

// Types the characters as the keyboard would, whatever the keyboard's layout.
inline void typeText(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    pumpMessages();
}

inline INPUT mouseInput(POINT at, DWORD action)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((at.x * 65536LL + width / 2) / width);
    input.mi.dy = static_cast<LONG>((at.y * 65536LL + height / 2) / height);
    input.mi.dwFlags = action | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// The mouse's left button, pressed or let go, at a point of the screen. Only where nothing
// runs a loop of its own while the button is down.
inline void mouseButton(POINT at, bool down)
{
    INPUT inputs[] = {mouseInput(at, MOUSEEVENTF_MOVE),
                      mouseInput(at, down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)};
    SendInput(2, inputs, sizeof(INPUT));
    pumpMessages();
}

// A left click at a point of the screen, with the mouse. Down and up go into the queue
// together: a scroll bar pressed runs a loop of its own until the button is let go.
inline void clickAt(POINT at)
{
    INPUT inputs[] = {mouseInput(at, MOUSEEVENTF_MOVE), mouseInput(at, MOUSEEVENTF_LEFTDOWN),
                      mouseInput(at, MOUSEEVENTF_LEFTUP)};
    SendInput(3, inputs, sizeof(INPUT));
    pumpMessages();
}

// A left click in the middle of the window, with the mouse.
inline void click(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    clickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

inline std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

inline void setClipboardText(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner)) {
        return;
    }
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL const memory = GlobalAlloc(GMEM_MOVEABLE, bytes); memory != nullptr) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

inline std::wstring clipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE const data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Closes every message box of this process that opens while it lives, with its OK button, and
// keeps what each one said. A modal box runs its own message loop on the window's thread, so
// it is answered from another thread.
class MessageBoxCatcher {
public:
    struct Message {
        std::wstring title;
        std::wstring text;
        HWND owner;
    };

    MessageBoxCatcher() : watcher_([this] { watch(); }) {}
    ~MessageBoxCatcher()
    {
        stop_ = true;
        watcher_.join();
    }
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    [[nodiscard]] std::vector<Message> messages() const
    {
        const std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    void watch()
    {
        const DWORD process = GetCurrentProcessId();
        while (!stop_) {
            HWND box = nullptr;
            while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
                DWORD owner = 0;
                GetWindowThreadProcessId(box, &owner);
                if (owner != process || !IsWindowVisible(box) || answered(box)) {
                    continue;
                }
                // 0xFFFF is the message box's text.
                Message message{windowText(box), windowText(GetDlgItem(box, 0xFFFF)),
                                GetWindow(box, GW_OWNER)};
                {
                    const std::lock_guard lock(mutex_);
                    messages_.push_back(std::move(message));
                    answered_.push_back(box);
                }
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    bool answered(HWND box) const
    {
        const std::lock_guard lock(mutex_);
        return std::find(answered_.begin(), answered_.end(), box) != answered_.end();
    }

    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    std::vector<HWND> answered_;
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

} // namespace zantovel::testing::win32
