#include "runtime/form_session.h"

#include "runtime/form_code.h"
#include "runtime/handler_boundary.h"

#include <utility>
#include <vector>

namespace zantovel::runtime {

namespace {

Controls handlerView(const FormDescription& form, FormPlatform& platform)
{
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
      handlerView_(handlerView(form_, platform)), tabChain_(form_.controls),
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
    platform_.showAt(centredIn(platform_.workArea(), platform_.frameSize()));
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
    if (control == nullptr || control->kind != ControlKind::pushButton) {
        return;
    }
    runReported([this, control] { code_->click(control->id.name, control->id.index); });
}

bool FormSession::keyPressed(const ControlId& target, const KeyPress& key) noexcept
{
    const ControlDescription* const control = findControl(form_.controls, target);
    if (control == nullptr) {
        return false;
    }
    try {
        const KeyAction action = keyAction(control->kind, key);
        switch (action) {
        case KeyAction::toControl:
            return false;
        case KeyAction::nothing:
            return true;
        case KeyAction::pressButton:
            pressed(target);
            return true;
        case KeyAction::focusNext:
        case KeyAction::focusPrevious:
            moveFocus(target, action == KeyAction::focusNext);
            return true;
        }
    } catch (...) {
        // The platform's event loop goes on as if the key had not been looked at.
    }
    return false;
}

void FormSession::moveFocus(const ControlId& from, bool forward)
{
    if (const ControlId* const next = tabChain_.next(
            from, forward, [this](const ControlId& id) { return platform_.canTakeFocus(id); })) {
        focusControl(*next, true);
    }
}

void FormSession::focusControl(const ControlId& id, bool byKeyboard)
{
    const ControlDescription* const control = findControl(form_.controls, id);
    platform_.focus(id, byKeyboard,
                    byKeyboard && control != nullptr && isSingleLineTextBox(*control));
}

void FormSession::densityChanged(int dotsPerInch)
{
    platform_.applyLayout(layoutAt(form_, dotsPerInch));
}

} // namespace zantovel::runtime
