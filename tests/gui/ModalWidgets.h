// Playing the user's part in the modal windows that a test opens: an action runs on the
// window once it is the active modal widget.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

/// Runs act on the modal widget of type T named name as soon as the event loop shows it.
template <typename T>
void WhenModal(const QString& name, std::function<void(T*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget || widget->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        act(widget);
    });
    timer->start(10);
}

/// Cancels every modal dialog that opens while it lives.
class ModalCanceller {
public:
    ModalCanceller() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};
