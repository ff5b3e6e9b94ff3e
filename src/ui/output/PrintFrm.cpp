#include "PrintFrm.h"

#include "core/lang/InterfaceTexts.h"
#include "ui/common/ButtonRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

using core::PrintSettings;
using core::Text;

namespace {

QGroupBox* radioGroup(QWidget* parent, std::initializer_list<QRadioButton*> items) {
    auto* group = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    for (QRadioButton* item : items) {
        item->setParent(group);
        layout->addWidget(item);
    }
    return group;
}

} // namespace

TForm18::TForm18(const PrintSettings& current, const core::InterfaceTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(texts.text(Text::PrintSettings));
    htmlButton = new QRadioButton(texts.text(Text::PrintHtml));
    writerButton = new QRadioButton(texts.text(Text::PrintWriter));
    pdfButton = new QRadioButton(texts.text(Text::PrintPdf));
    RadioGroup1 = radioGroup(this, {htmlButton, writerButton, pdfButton});

    CheckBox1 = new QCheckBox(texts.text(Text::PrintSpreadView), this);
    schematicButton = new QRadioButton(texts.text(Text::PrintSchematic));
    picturesButton = new QRadioButton(texts.text(Text::PrintSmallImages));
    RadioGroup2 = radioGroup(this, {schematicButton, picturesButton});
    CheckBox2 = new QCheckBox(texts.text(Text::PrintBigCards), this);
    CheckBox3 = new QCheckBox(texts.text(Text::PrintExplanations), this);

    Label1 = new QLabel(texts.text(Text::PrintCommentAll), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label1->setMinimumHeight(36);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setTabChangesFocus(true);
    Label1->setBuddy(Memo1);

    Button1 = new QPushButton(texts.text(Text::Ok), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(texts.text(Text::Cancel), this);

    // The report's kind and parts at the left, the spread view's two kinds under their box; the
    // comment at the right takes the room left; the buttons in the middle below.
    auto* view = new QHBoxLayout;
    view->setContentsMargins(16, 0, 0, 0);
    view->addWidget(RadioGroup2);
    auto* parts = new QVBoxLayout;
    parts->setSpacing(6);
    parts->addWidget(RadioGroup1);
    parts->addWidget(CheckBox1);
    parts->addLayout(view);
    parts->addSpacing(6);
    parts->addWidget(CheckBox2);
    parts->addWidget(CheckBox3);
    parts->addStretch();
    auto* comment = new QVBoxLayout;
    comment->setSpacing(4);
    comment->addWidget(Label1);
    comment->addWidget(Memo1, 1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(11);
    columns->addLayout(parts);
    columns->addLayout(comment, 1);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(24, 8, 14, 14);
    whole->setSpacing(15);
    whole->addLayout(columns, 1);
    whole->addLayout(centredButtons({Button1, Button2}, 75, 29));
    Memo1->setMinimumWidth(165);
    setMinimumSize(431, 295);
    resize(minimumSize());
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    QRadioButton* kinds[] = {htmlButton, writerButton, pdfButton};
    kinds[current.printtype >= 0 && current.printtype <= 2 ? current.printtype : 0]->setChecked(
        true);
    Memo1->setPlainText(
        QString(current.tcomm).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    CheckBox1->setChecked(current.printview);
    (current.printschema ? schematicButton : picturesButton)->setChecked(true);
    CheckBox2->setChecked(current.printbigcards);
    CheckBox3->setChecked(current.printexpl);
    CheckBox1Click();

    connect(writerButton, &QRadioButton::toggled, this, &TForm18::RadioGroup1Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm18::CheckBox1Click);
    htmlButton->setFocus();
}

// Every kind of report shows the comment; the office starts when the Writer kind is chosen.
void TForm18::RadioGroup1Click() {
    if (writerButton->isChecked()) emit writerShown();
}

void TForm18::CheckBox1Click() {
    RadioGroup2->setEnabled(CheckBox1->isChecked());
}

PrintSettings TForm18::settings() const {
    PrintSettings s;
    s.printtype = writerButton->isChecked() ? PrintSettings::Writer
                  : pdfButton->isChecked()  ? PrintSettings::Pdf
                                            : PrintSettings::Html;
    s.printview = CheckBox1->isChecked();
    s.printschema = schematicButton->isChecked();
    s.printbigcards = CheckBox2->isChecked();
    s.printexpl = CheckBox3->isChecked();
    s.tcomm = Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

} // namespace ui
