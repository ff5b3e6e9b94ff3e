#include "JournalFilterBar.h"

#include "core/journal/JournalEntry.h"
#include "core/journal/JournalLabels.h"
#include "core/lang/InterfaceTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QVBoxLayout>

namespace ui {

using core::Text;

JournalFilterBar::JournalFilterBar(QWidget* parent) : QWidget(parent) {
    search_ = new QLineEdit(this);
    search_->setClearButtonEnabled(true);
    cardLabel_ = new QLabel(this);
    card_ = new QComboBox(this);
    card_->setMaxVisibleItems(20);
    reversedOnly_ = new QCheckBox(this);
    spreadLabel_ = new QLabel(this);
    spread_ = new QComboBox(this);
    spread_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    deckLabel_ = new QLabel(this);
    deck_ = new QComboBox(this);
    fromOn_ = new QCheckBox(this);
    from_ = new QDateEdit(this);
    toOn_ = new QCheckBox(this);
    to_ = new QDateEdit(this);
    for (QDateEdit* edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    cardLabel_->setBuddy(card_);
    spreadLabel_->setBuddy(spread_);
    deckLabel_->setBuddy(deck_);
    // The search field takes the focus when the journal comes up.
    setFocusProxy(search_);

    auto* choices = new QHBoxLayout;
    choices->addWidget(cardLabel_);
    choices->addWidget(card_, 2);
    choices->addWidget(reversedOnly_);
    choices->addSpacing(8);
    choices->addWidget(spreadLabel_);
    choices->addWidget(spread_, 2);
    choices->addSpacing(8);
    choices->addWidget(deckLabel_);
    choices->addWidget(deck_, 1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(fromOn_);
    dates->addWidget(from_);
    dates->addWidget(toOn_);
    dates->addWidget(to_);
    dates->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(search_);
    layout->addLayout(choices);
    layout->addLayout(dates);

    connect(search_, &QLineEdit::textChanged, this, &JournalFilterBar::changed);
    for (QComboBox* box : {card_, spread_, deck_})
        connect(box, &QComboBox::currentIndexChanged, this, &JournalFilterBar::changed);
    connect(card_, &QComboBox::currentIndexChanged, this,
            [this](int index) { reversedOnly_->setEnabled(index > 0); });
    reversedOnly_->setEnabled(false);
    connect(reversedOnly_, &QCheckBox::toggled, this, &JournalFilterBar::changed);
    connect(fromOn_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
    connect(toOn_, &QCheckBox::toggled, to_, &QWidget::setEnabled);
    for (QCheckBox* box : {fromOn_, toOn_})
        connect(box, &QCheckBox::toggled, this, &JournalFilterBar::changed);
    for (QDateEdit* edit : {from_, to_})
        connect(edit, &QDateEdit::dateChanged, this, &JournalFilterBar::changed);
}

core::JournalFilter JournalFilterBar::filter() const {
    core::JournalFilter f;
    f.words = search_->text();
    f.card = card_->currentIndex() > 0 ? card_->currentData().toInt() : -1;
    f.reversedOnly = f.card >= 0 && reversedOnly_->isChecked();
    f.spread = spread_->currentIndex() > 0 ? spread_->currentData().toString() : QString();
    f.deck = deck_->currentIndex() > 0 ? deck_->currentData().toString() : QString();
    if (fromOn_->isChecked()) f.from = from_->date();
    if (toOn_->isChecked()) f.to = to_->date();
    return f;
}

void JournalFilterBar::retranslate(const core::InterfaceTexts& t, const QLocale& locale) {
    search_->setPlaceholderText(t.text(Text::JournalSearchHint));
    cardLabel_->setText(t.text(Text::JournalCardLabel));
    reversedOnly_->setText(t.text(Text::JournalReversedOnly));
    spreadLabel_->setText(t.text(Text::JournalSpreadLabel));
    deckLabel_->setText(t.text(Text::JournalDeckLabel));
    fromOn_->setText(t.text(Text::JournalFromLabel));
    toOn_->setText(t.text(Text::JournalToLabel));
    for (QDateEdit* edit : {from_, to_})
        edit->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
}

void JournalFilterBar::refillChoices(const core::InterfaceTexts& t,
                                     const core::JournalLabels& labels,
                                     const core::JournalSearch* readings) {
    // The choices keep what was chosen, by what it stands for.
    const QVariant card = card_->currentIndex() > 0 ? card_->currentData() : QVariant();
    const QVariant spread = spread_->currentIndex() > 0 ? spread_->currentData() : QVariant();
    const QVariant deck = deck_->currentIndex() > 0 ? deck_->currentData() : QVariant();
    const QSignalBlocker b1(card_), b2(spread_), b3(deck_);

    card_->clear();
    card_->addItem(t.text(Text::JournalAnyCard));
    for (int c = 0; c < core::MaxCards; ++c)
        card_->addItem(labels.cardTitle(c), c);

    QMap<QString, QString> spreads; // display name, letter case aside: catalogue name
    QMap<QString, QString> decks;
    QSet<QString> seenSpreads, seenDecks;
    QDate first, last;
    if (readings) {
        for (const core::JournalEntry& e : readings->entries()) {
            const QDate day = e.savedAt().date();
            if (!first.isValid() || day < first) first = day;
            if (!last.isValid() || day > last) last = day;
            if (!e.readable()) continue;
            // Each spread and deck is named once, however many readings it has.
            if (!seenSpreads.contains(e.spread)) {
                seenSpreads.insert(e.spread);
                const QString name = labels.spreadName(e.spread);
                spreads.insert(name.toCaseFolded() + u'\n' + name, e.spread);
            }
            if (!seenDecks.contains(e.deck)) {
                seenDecks.insert(e.deck);
                decks.insert(e.deck.toCaseFolded() + u'\n' + e.deck, e.deck);
            }
        }
    }
    spread_->clear();
    spread_->addItem(t.text(Text::JournalAnySpread));
    for (auto it = spreads.cbegin(); it != spreads.cend(); ++it)
        spread_->addItem(it.key().section(u'\n', 1), it.value());
    deck_->clear();
    deck_->addItem(t.text(Text::JournalAnyDeck));
    for (auto it = decks.cbegin(); it != decks.cend(); ++it)
        deck_->addItem(it.key().section(u'\n', 1), it.value());

    card_->setCurrentIndex(card.isValid() ? std::max(0, card_->findData(card)) : 0);
    spread_->setCurrentIndex(spread.isValid() ? std::max(0, spread_->findData(spread)) : 0);
    deck_->setCurrentIndex(deck.isValid() ? std::max(0, deck_->findData(deck)) : 0);
    reversedOnly_->setEnabled(card_->currentIndex() > 0);
    // Dates not chosen yet span the readings there are.
    if (first.isValid()) {
        const QSignalBlocker f(from_), l(to_);
        if (!fromOn_->isChecked()) from_->setDate(first);
        if (!toOn_->isChecked()) to_->setDate(last);
    }
}

} // namespace ui
