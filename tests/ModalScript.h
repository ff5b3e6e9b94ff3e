#pragma once

// Answering a test's modal windows in turn, as a user would.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

namespace testsupport {

// Answers the modal windows as they come up, each with the next step whose window kind matches.
// A message box is noted and closed; any other window nobody expected is cancelled, so a test
// never waits for ever.
struct ModalScript {
    struct Step {
        const char* kind;
        std::function<void(QWidget*)> answer;
    };
    std::deque<Step> steps;
    QStringList seen;
    QTimer timer;

    ModalScript() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            const QString kind = QString::fromLatin1(modal->metaObject()->className());
            if (!steps.empty() && kind == QLatin1String(steps.front().kind)) {
                seen << kind;
                const Step step = steps.front();
                steps.pop_front();
                step.answer(modal);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                seen << "unexpected " + kind;
                dialog->reject();
            }
        });
        timer.start(10);
    }
};

// Types the path into the file dialog's name box, as a user would, and accepts it.
inline void answerFile(QWidget* modal, const QString& path) {
    auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QMetaObject::invokeMethod(modal, "accept");
}

} // namespace testsupport
