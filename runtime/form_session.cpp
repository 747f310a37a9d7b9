#include "runtime/form_session.h"

#include "runtime/form_code.h"
#include "runtime/handler_boundary.h"

#include <utility>
#include <vector>

namespace zantovel::runtime {

namespace {

// The platform's controls at their first places, and the handlers' view of them.
Controls laidOutHandlerView(const FormDescription& form, FormPlatform& platform)
{
    platform.applyLayout(layoutAt(form, platform.dotsPerInch()));
    std::vector<Controls::Entry> entries;
    entries.reserve(form.controls.size());
    for (const ControlDescription& control : form.controls) {
        entries.push_back(
            {control.id, isSingleLineTextBox(control) ? &platform.textBox(control.id) : nullptr});
    }
    return Controls(std::move(entries));
}

} // namespace

FormSession::FormSession(const ProjectDescription& project, FormPlatform& platform)
    : form_(project.startupForm), errorTitle_(project.applicationName), platform_(platform),
      handlerView_(laidOutHandlerView(form_, platform)), tabChain_(form_.controls),
      code_(form_.createCode(handlerView_))
{
}

FormSession::~FormSession() = default;

template <class Handler> void FormSession::runReported(Handler&& handler) noexcept
{
    runHandler(std::forward<Handler>(handler),
               [this](const std::string& text) { platform_.reportError(errorTitle_, text); });
}

void FormSession::start()
{
    runReported([this] { code_->load(); });
    const std::optional<PlacementArea> area = platform_.placementArea();
    platform_.show(area ? std::optional(centredIn(area->workArea, area->outerSize)) : std::nullopt);
    focusFirst();
}

void FormSession::focusFirst()
{
    if (const ControlId* const first =
            tabChain_.first([this](const ControlId& id) { return platform_.canTakeFocus(id); })) {
        focusControl(*first, false);
    }
}

void FormSession::pressed(const ControlId& id) noexcept
{
    const ControlDescription* const control = findControl(form_.controls, id);
    if (control == nullptr) {
        return;
    }
    switch (control->kind) {
    case ControlKind::pushButton:
        runReported([this, control] { code_->click(control->id.name, control->id.index); });
        platform_.clicked(control->id);
        return;
    case ControlKind::label:
        // As a caption does in a dialog: its box takes the focus, its text left as it is.
        if (control->buddy && platform_.canTakeFocus(*control->buddy)) {
            try {
                focusControl(*control->buddy, false);
            } catch (...) {
                // The focus stays where it was.
            }
        }
        return;
    case ControlKind::textBox:
        return;
    }
}

void FormSession::deactivated(const ControlId* focused) noexcept
{
    if (focused != nullptr) {
        lastFocus_ = *focused;
        focusLeft_ = false;
    }
}

void FormSession::activated(const ControlId* focused) noexcept
{
    try {
        if (focused != nullptr) {
            lastFocus_ = *focused;
            focusLeft_ = false;
        } else if (focusLeft_) {
            // The host has it, wherever it goes on to.
        } else if (lastFocus_ && platform_.canTakeFocus(*lastFocus_)) {
            platform_.focus(*lastFocus_, false);
        } else {
            focusFirst();
        }
    } catch (...) {
        // The window stays active with the focus where the platform left it.
    }
}

FormSession::KeyOutcome FormSession::keyPressed(const ControlId& target,
                                                const KeyPress& key) noexcept
{
    const ControlDescription* const control = findControl(form_.controls, target);
    if (control == nullptr) {
        return KeyOutcome::toControl;
    }
    try {
        const KeyAction action = keyAction(control->kind, key);
        switch (action) {
        case KeyAction::toControl:
            return KeyOutcome::toControl;
        case KeyAction::toSystem:
            return KeyOutcome::toSystem;
        case KeyAction::nothing:
            return KeyOutcome::taken;
        case KeyAction::pressButton:
            pressed(target);
            return KeyOutcome::taken;
        case KeyAction::focusNext:
        case KeyAction::focusPrevious:
            return moveFocus(target, action == KeyAction::focusNext) ? KeyOutcome::taken
                                                                     : KeyOutcome::toControl;
        }
    } catch (...) {
        // The platform's event loop goes on as if the key had not been looked at.
    }
    return KeyOutcome::toControl;
}

// False where the focus leaves the window's chain, for the host to move on.
bool FormSession::moveFocus(const ControlId& from, bool forward)
{
    const ChainEnds ends = platform_.tabChainEnds();
    const ControlId* const next = tabChain_.next(
        from, forward, [this](const ControlId& id) { return platform_.canTakeFocus(id); }, ends);
    if (next != nullptr) {
        focusControl(*next, true);
        return true;
    }
    focusLeft_ = ends == ChainEnds::leave;
    return !focusLeft_;
}

void FormSession::focusControl(const ControlId& id, bool byKeyboard)
{
    const ControlDescription* const control = findControl(form_.controls, id);
    platform_.focus(id, byKeyboard && control != nullptr && isSingleLineTextBox(*control));
    lastFocus_ = id;
    focusLeft_ = false;
}

void FormSession::densityChanged(int dotsPerInch)
{
    platform_.applyLayout(layoutAt(form_, dotsPerInch));
}

} // namespace zantovel::runtime
