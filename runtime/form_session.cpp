#include "runtime/form_session.h"

#include "runtime/form_code.h"
#include "runtime/handler_boundary.h"

#include <string>
#include <utility>
#include <vector>

namespace zantovel::runtime {

// One of the platform's boxes as the handlers see it. What stands beside the window follows
// what a click handler read from the box, not the box as it may be a moment later.
class FormSession::ReadRecordingBox final : public TextBox {
public:
    ReadRecordingBox(const ControlId& id, TextBox& box) : id_(id), box_(box) {}

    [[nodiscard]] std::string text() const override
    {
        std::string text = box_.text();
        read_ = text;
        return text;
    }
    void setText(std::string_view text) override { box_.setText(text); }
    void setMaxLength(int characters) override { box_.setMaxLength(characters); }

    [[nodiscard]] const ControlId& id() const noexcept { return id_; }
    void forgetRead() noexcept { read_.reset(); }
    [[nodiscard]] std::string readOrNow() const { return read_ ? *read_ : now(); }
    // Its text as it is, which the handlers did not read.
    [[nodiscard]] std::string now() const { return box_.text(); }

private:
    ControlId id_;
    TextBox& box_;
    mutable std::optional<std::string> read_;
};

// The platform's boxes, asked for once it has laid its controls out at their first places.
std::vector<std::unique_ptr<FormSession::ReadRecordingBox>>
FormSession::laidOutBoxes(const FormDescription& form, FormPlatform& platform)
{
    platform.applyLayout(layoutAt(form, platform.dotsPerInch()));
    std::vector<std::unique_ptr<ReadRecordingBox>> boxes;
    for (const ControlDescription& control : form.controls) {
        if (isSingleLineTextBox(control)) {
            boxes.push_back(
                std::make_unique<ReadRecordingBox>(control.id, platform.textBox(control.id)));
        }
    }
    return boxes;
}

FormSession::ReadRecordingBox*
FormSession::boxOf(const std::vector<std::unique_ptr<ReadRecordingBox>>& boxes, const ControlId& id)
{
    for (const auto& box : boxes) {
        if (box->id() == id) {
            return box.get();
        }
    }
    return nullptr;
}

Controls FormSession::handlerViewOf(const FormDescription& form,
                                    const std::vector<std::unique_ptr<ReadRecordingBox>>& boxes)
{
    std::vector<Controls::Entry> entries;
    entries.reserve(form.controls.size());
    for (const ControlDescription& control : form.controls) {
        entries.push_back({control.id, boxOf(boxes, control.id)});
    }
    return Controls(std::move(entries));
}

FormSession::FormSession(const ProjectDescription& project, FormPlatform& platform)
    : form_(project.startupForm), errorTitle_(project.applicationName), platform_(platform),
      boxes_(laidOutBoxes(form_, platform)), handlerView_(handlerViewOf(form_, boxes_)),
      tabChain_(form_.controls), code_(form_.createCode(handlerView_)),
      companion_(project.companion ? project.companion() : nullptr)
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
    if (companion_) {
        platform_.showBeside(companion_->initialParts());
    }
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
        for (const auto& box : boxes_) {
            box->forgetRead();
        }
        runReported([this, control] { code_->click(control->id.name, control->id.index); });
        showClickBeside(control->id);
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

void FormSession::showClickBeside(const ControlId& button) noexcept
{
    if (!companion_) {
        return;
    }
    try {
        platform_.showBeside(companion_->partsAfterClick(button, [this](const ControlId& id) {
            const ReadRecordingBox* const box = boxOf(boxes_, id);
            return box != nullptr ? box->readOrNow() : std::string();
        }));
    } catch (...) {
        // What stands beside the window stays as it was; the window goes on.
    }
}

void FormSession::textEdited(const ControlId& box) noexcept
{
    const ReadRecordingBox* const edited = boxOf(boxes_, box);
    if (!companion_ || edited == nullptr) {
        return;
    }
    try {
        platform_.showBeside(companion_->partsAfterEdit(box, edited->now()));
    } catch (...) {
        // What stands beside the window stays as it was; the window goes on.
    }
}

void FormSession::inputBesideChanged(std::string_view elementId, std::string_view value) noexcept
{
    if (!companion_) {
        return;
    }
    try {
        platform_.showBeside(companion_->partsAfterInput(elementId, value));
        if (const std::optional<FormCompanion::Typed> typed = companion_->takeTyped()) {
            if (ReadRecordingBox* const box = boxOf(boxes_, typed->box)) {
                box->setText(typed->text);
                platform_.showBeside(companion_->partsAfterEdit(typed->box, box->now()));
            }
        }
    } catch (...) {
        // What stands beside the window stays as it was; the window goes on.
    }
}

void FormSession::activationChanged(bool active, const ControlId* focused) noexcept
{
    if (focused != nullptr) {
        lastFocus_ = *focused;
        focusLeft_ = false;
        return;
    }
    if (!active || focusLeft_) {
        // Where Tab took the focus out, the host has it, wherever it goes on to.
        return;
    }
    try {
        if (lastFocus_ && platform_.canTakeFocus(*lastFocus_)) {
            platform_.focus(*lastFocus_, false);
        } else {
            focusFirst();
        }
    } catch (...) {
        // The window stays active with the focus where the platform left it.
    }
}

bool FormSession::keyPressed(const ControlId& target, const KeyPress& key) noexcept
{
    try {
        return keyHandled(target, key);
    } catch (...) {
        // The platform's event loop goes on as if the key had not been looked at.
    }
    return false;
}

bool FormSession::keyHandled(const ControlId& target, const KeyPress& key)
{
    const ControlDescription* const control = findControl(form_.controls, target);
    if (control == nullptr) {
        return false;
    }
    const KeyAction action = keyAction(control->kind, key);
    switch (action) {
    case KeyAction::toControl:
        return false;
    case KeyAction::toSystem:
        // Where the system saw it first, it goes no further.
        return platform_.systemSeesKeys() == SystemSeesKeys::beforeWindow;
    case KeyAction::nothing:
        return true;
    case KeyAction::pressButton:
        pressed(target);
        return true;
    case KeyAction::focusNext:
    case KeyAction::focusPrevious:
        return moveFocus(target, action == KeyAction::focusNext);
    }
    return false;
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

void FormSession::densityChanged(int dotsPerInch) noexcept
{
    try {
        platform_.applyLayout(layoutAt(form_, dotsPerInch));
    } catch (...) {
        // The window keeps the layout it had, at the old density; it goes on.
    }
}

} // namespace zantovel::runtime
