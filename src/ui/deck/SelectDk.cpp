#include "SelectDk.h"

#include "core/lang/InterfaceTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

namespace {

QGroupBox* radioGroup(QWidget* parent, const QString& caption, QRadioButton*& first,
                      QRadioButton*& second, const QString& firstText, const QString& secondText) {
    auto* group = new QGroupBox(caption, parent);
    group->setMinimumSize(185, 65);
    first = new QRadioButton(firstText, group);
    second = new QRadioButton(secondText, group);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->setSpacing(0);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

} // namespace

TForm3::TForm3(const Request& request, const core::InterfaceTexts& texts, QWidget* parent)
    : ListChoiceDialog(texts.text(core::Text::SelectDeck),
                       {QSize(439, 284), QRect(16, 16, 201, 225), QRect(128, 256, 75, 25),
                        QRect(232, 256, 75, 25), QRect(16, 24, 409, 113)},
                       texts.text(core::Text::Ok), texts.text(core::Text::Cancel), parent),
      decks_(request.decks), choice_(request.current) {
    using core::Text;
    RadioGroup1 =
        radioGroup(this, texts.text(Text::DeckCourtGroup), traditionalButton, newAgeButton,
                   texts.text(Text::DeckTraditional), texts.text(Text::DeckNewAge));
    RadioGroup2 = radioGroup(this, texts.text(Text::DeckStrengthGroup), viiiButton, xiButton,
                             QStringLiteral("VIII"), QStringLiteral("XI"));
    addBeside(RadioGroup1);
    addBeside(RadioGroup2);
    (request.current.ThalmerStyle ? newAgeButton : traditionalButton)->setChecked(true);
    (request.current.Strength11 ? xiButton : viiiButton)->setChecked(true);
    if (decks_.isEmpty()) {
        RadioGroup1->hide();
        RadioGroup2->hide();
        showNotice(texts.text(Text::NoDecksFound) + QStringLiteral("\r\n") +
                   texts.text(Text::NoDecksHint));
        return;
    }
    setEntries(decks_, int(decks_.indexOf(request.current.deck)));
}

bool TForm3::choose(int row) {
    if (row >= 0) choice_.deck = decks_.value(row);
    choice_.ThalmerStyle = newAgeButton->isChecked();
    choice_.Strength11 = xiButton->isChecked();
    return true;
}

} // namespace ui
