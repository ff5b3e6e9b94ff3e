#pragma once

#include "core/deck/CardNumbers.h"
#include "core/journal/JournalEntry.h"
#include "core/lang/InterfaceTexts.h"
#include "core/util/ProgramFolders.h"

#include <QHash>
#include <QString>

#include <array>

namespace core {

// The words the journal shows for a reading in the current pack: its cards' titles (each
// reading named under its own naming options and deck), its spread's display name.
class JournalLabels {
public:
    JournalLabels() = default;
    JournalLabels(ProgramFolders folders, QString language, InterfaceTexts texts);

    const QString& language() const { return language_; }
    const InterfaceTexts& texts() const { return texts_; }

    // The title of `card` as the reading names it.
    QString cardTitle(const JournalEntry& entry, int card) const;
    // The title of `card` as the pack names it with the usual options.
    QString cardTitle(int card) const;
    QString spreadName(const QString& innerName) const;
    // The laid card, reversed or not, as a list shows it: "The Tower (reversed)".
    QString laidCard(const JournalEntry& entry, const ReadingCard& card) const;
    // Why a file cannot be shown: "Unreadable: damaged line 4"; empty for a readable one.
    QString problemText(const JournalEntry& entry) const;

private:
    using Titles = std::array<QString, MaxCards>;
    const Titles& titles(bool extraCard, bool strength11, bool thalmerStyle) const;

    ProgramFolders folders_;
    QString language_;
    InterfaceTexts texts_;
    mutable QHash<int, Titles> titles_; // by naming options, made when first asked for
};

} // namespace core
