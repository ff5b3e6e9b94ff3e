#pragma once

#include "core/journal/JournalFilter.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QLocale;

namespace core {
class InterfaceTexts;
class JournalLabels;
class JournalSearch;
} // namespace core

namespace ui {

// The journal's search field and filters: words, a card (reversed only), a spread, a deck and
// a span of dates. `changed` follows every edit as the user types.
class JournalFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit JournalFilterBar(QWidget* parent = nullptr);

    core::JournalFilter filter() const;
    // The captions in the pack's words and the dates in its language's short form.
    void retranslate(const core::InterfaceTexts& texts, const QLocale& locale);
    // The choices offered: every card, and the spreads and decks the readings were made with;
    // the dates not chosen yet span the readings. What was chosen stays chosen.
    void refillChoices(const core::InterfaceTexts& texts, const core::JournalLabels& labels,
                       const core::JournalSearch* readings);

    QLineEdit* searchField() const { return search_; }
    QComboBox* cardBox() const { return card_; }
    QCheckBox* reversedBox() const { return reversedOnly_; }
    QComboBox* spreadBox() const { return spread_; }
    QComboBox* deckBox() const { return deck_; }

signals:
    void changed();

private:
    QLineEdit* search_;
    QLabel *cardLabel_, *spreadLabel_, *deckLabel_;
    QComboBox* card_;
    QCheckBox* reversedOnly_;
    QComboBox* spread_;
    QComboBox* deck_;
    QCheckBox* fromOn_;
    QDateEdit* from_;
    QCheckBox* toOn_;
    QDateEdit* to_;
};

} // namespace ui
