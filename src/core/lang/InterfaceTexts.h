#pragma once

#include "core/lang/TextIds.h"
#include "core/util/Outcome.h"

#include <QString>
#include <QStringList>

namespace core {

class ProgramFolders;

// The interface texts of the current language. A line the pack lacks is taken from the English
// pack, and where that lacks it too, from the English texts built into the program, so no
// caption or prompt is ever left empty.
class InterfaceTexts {
public:
    InterfaceTexts() = default;
    // `langlist` is the pack's List.lng as read, `english` the English pack's.
    explicit InterfaceTexts(QStringList langlist, QStringList english = {});

    // Loads the pack of `language` (or the English pack when it has no List.lng). When neither
    // file exists the pack's lines stay those of `previous`.
    static InterfaceTexts load(const ProgramFolders& folders, const QString& language,
                               const InterfaceTexts& previous = {});

    // The text as shown anywhere but in a menu: without the Alt letter's "&".
    QString text(Text id) const;
    // A menu caption with its Alt letter marked by "&".
    QString menuText(Text id) const;
    // The pack's own lines, exactly as read.
    const QStringList& langlist() const { return langlist_; }
    // Some line the program uses is in neither the pack nor the English pack.
    bool damaged() const;
    // What is wrong with the pack when it is damaged: its List.lng could not be read, or ends too
    // soon.
    Failure damage() const;

    // The English texts built into the program.
    static const QStringList& builtIn();

private:
    QStringList langlist_;
    QStringList english_;
    QString file_;                      // the pack's List.lng as loaded
    std::optional<Failure> readFailed_; // why it could not be read
};

} // namespace core
