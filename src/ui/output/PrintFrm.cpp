#include "PrintFrm.h"

#include "core/lang/InterfaceTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

using core::PrintSettings;
using core::Text;

namespace {

QGroupBox* radioGroup(QWidget* parent, const QRect& place,
                      std::initializer_list<QRadioButton*> items) {
    auto* group = new QGroupBox(parent);
    group->setGeometry(place);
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
    setFixedSize(431, 295);

    htmlButton = new QRadioButton(texts.text(Text::PrintHtml));
    writerButton = new QRadioButton(texts.text(Text::PrintWriter));
    pdfButton = new QRadioButton(texts.text(Text::PrintPdf));
    // The left column is wider than the dialog's first design and the comment moves right, so
    // the longer captions of the packs fit; the kind group holds three kinds.
    RadioGroup1 = radioGroup(this, QRect(24, 8, 217, 90), {htmlButton, writerButton, pdfButton});

    CheckBox1 = new QCheckBox(texts.text(Text::PrintSpreadView), this);
    CheckBox1->setGeometry(24, 104, 217, 17);
    schematicButton = new QRadioButton(texts.text(Text::PrintSchematic));
    picturesButton = new QRadioButton(texts.text(Text::PrintSmallImages));
    RadioGroup2 = radioGroup(this, QRect(40, 124, 201, 61), {schematicButton, picturesButton});
    CheckBox2 = new QCheckBox(texts.text(Text::PrintBigCards), this);
    CheckBox2->setGeometry(24, 200, 217, 17);
    CheckBox3 = new QCheckBox(texts.text(Text::PrintExplanations), this);
    CheckBox3->setGeometry(24, 224, 217, 17);

    Label1 = new QLabel(texts.text(Text::PrintCommentAll), this);
    Label1->setGeometry(252, 8, 165, 36);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(252, 48, 165, 193);
    Memo1->setTabChangesFocus(true);
    Label1->setBuddy(Memo1);

    Button1 = new QPushButton(texts.text(Text::Ok), this);
    Button1->setGeometry(128, 256, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(texts.text(Text::Cancel), this);
    Button2->setGeometry(232, 256, 75, 25);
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
