#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace zantovel::testing {

// Closes every message box that opens while it lives, and keeps what each one said. A modal
// box runs its own event loop, so it can only be answered from a timer.
class MessageBoxCatcher {
public:
    struct Message {
        QString title;
        QString text;
        QWidget* parent;
        QStringList buttons;
    };

    MessageBoxCatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeOpenBox(); });
        timer_.start(5);
    }

    [[nodiscard]] const QList<Message>& messages() const { return messages_; }

private:
    void closeOpenBox()
    {
        if (auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QStringList buttons;
            for (const QAbstractButton* button : box->buttons()) {
                buttons.append(button->text());
            }
            messages_.append({box->windowTitle(), box->text(), box->parentWidget(), buttons});
            box->accept();
        }
    }

    QTimer timer_;
    QList<Message> messages_;
};

} // namespace zantovel::testing
