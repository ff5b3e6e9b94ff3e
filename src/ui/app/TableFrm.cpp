#include "TableFrm.h"

#include "core/app/Folders.h"
#include "core/app/Pacer.h"
#include "core/app/Settings.h"
#include "core/app/Table.h"
#include "core/deck/CardFiles.h"
#include "core/lang/LangPack.h"
#include "core/spreads/Catalogue.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpener.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TimerPacer.h"
#include "ui/deck/SelectDk.h"
#include "ui/lang/HelpLauncher.h"
#include "ui/lang/SelLang.h"
#include "ui/meanings/SeCard.h"
#include "ui/output/CommForm.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SelectSp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace ui {
namespace {

QColor qcolor(qint32 colorRef) {
    return QColor::fromRgb(core::rgbFromColorRef(colorRef));
}

// A word longer than the label is wide would be cut off: take a smaller font until it fits.
void fitWordsToWidth(QLabel* label, int pixels) {
    QFont f = label->font();
    for (; pixels > 10; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        if (widest <= label->width()) break;
    }
    label->setFont(f);
}

QFont pixelFont(int pixels, bool bold = false) {
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

} // namespace

TForm1::TForm1(Options options)
    : options_(std::move(options)), opener_(options_.opener), clock_(options_.clock) {
    if (!opener_) opener_ = std::make_shared<platform::DesktopShellOpener>();
    if (!clock_) clock_ = std::make_shared<platform::SystemClock>();
    if (options_.randomSeed) random_ = core::Random(*options_.randomSeed);
    pacer_ = options_.pacer ? options_.pacer : std::make_shared<TimerPacer>(this);
    store_ = std::make_unique<platform::SettingsStore>(options_.settingsFile);
    FormCreate();
}

TForm1::~TForm1() {
    if (!closed_) FormClose();
}

int TForm1::outerWidth() const {
    return outer_.width();
}
int TForm1::outerHeight() const {
    return outer_.height();
}

void TForm1::buildMenu() {
    auto item = [this](QMenu* menu, const char* caption, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::ApplicationShortcut);
        return a;
    };
    Menu1 = menuBar()->addMenu(QStringLiteral("Readings"));
    SelectlayoutF12 = item(Menu1, "Start...", QKeySequence(Qt::Key_F9));
    Menu1->addSeparator();
    Openreading1 = item(Menu1, "Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    Menu1->addSeparator();
    Savecurrentreading1 = item(Menu1, "Save...", QKeySequence(Qt::CTRL | Qt::Key_S));
    Menu1->addSeparator();
    Input1 = item(Menu1, "Input...", QKeySequence(Qt::Key_F8));
    Menu1->addSeparator();
    Print1 = item(Menu1, "Print...", QKeySequence(Qt::CTRL | Qt::Key_P));
    Menu1->addSeparator();
    Exit1 = item(Menu1, "Exit");

    SelectlayoutF11 = menuBar()->addAction(QStringLiteral("Start reading..."));

    Spreads1 = menuBar()->addMenu(QStringLiteral("Spreads"));
    Createnewspread1 = item(Spreads1, "Create new...", QKeySequence(Qt::Key_F3));
    Editspread1 = item(Spreads1, "Edit...", QKeySequence(Qt::Key_F4));

    View1 = menuBar()->addMenu(QStringLiteral("View"));
    RemoveDeck1 = item(View1, "Toggle spread view", QKeySequence(Qt::Key_Delete));
    View1->addSeparator();
    Backgroundcolor1 = item(View1, "Background color...", QKeySequence(Qt::CTRL | Qt::Key_B));
    Defaultbackground1 = item(View1, "Default background");
    View1->addSeparator();
    Showlayouttips1 = item(View1, "Show spread tips", QKeySequence(Qt::CTRL | Qt::Key_T));

    Menu2 = menuBar()->addMenu(QStringLiteral("Options"));
    Selectdesk1 = item(Menu2, "Select deck...", QKeySequence(Qt::CTRL | Qt::Key_D));
    Menu2->addSeparator();
    MajorArcanaonly1 = item(Menu2, "Major Arcana only", QKeySequence(Qt::CTRL | Qt::Key_A));
    Usereversedpositions1 =
        item(Menu2, "Use reverse positions", QKeySequence(Qt::CTRL | Qt::Key_R));
    Drawcardsautomatically1 =
        item(Menu2, "Draw cards automatically", QKeySequence(Qt::CTRL | Qt::Key_F9));
    CutDeck1 = item(Menu2, "Cut deck");
    Cutdeckin3piles1 = item(Menu2, "Cut deck in 3 piles");
    Menu2->addSeparator();
    Resizeenlargedcard1 =
        item(Menu2, "Enlarged image settings...", QKeySequence(Qt::CTRL | Qt::Key_I));
    Menu2->addSeparator();
    SaveRestoredata1 = item(Menu2, "Save/Restore data");
    Menu2->addSeparator();
    Language1 = item(Menu2, "Language", QKeySequence(Qt::CTRL | Qt::Key_L));

    Help1 = menuBar()->addMenu(QStringLiteral("Help"));
    Contents1 = item(Help1, "Contents", QKeySequence(Qt::Key_F1));
    Help1->addSeparator();
    About1 = item(Help1, "About...");

    for (QAction* a : {MajorArcanaonly1, Usereversedpositions1, Drawcardsautomatically1, CutDeck1,
                       Cutdeckin3piles1, Showlayouttips1})
        a->setCheckable(true);

    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(RemoveDeck1, &QAction::triggered, this, &TForm1::RemoveDeck1Click);
    connect(Backgroundcolor1, &QAction::triggered, this, &TForm1::Backgroundcolor1Click);
    connect(Defaultbackground1, &QAction::triggered, this, &TForm1::Defaultbackground1Click);
    connect(Contents1, &QAction::triggered, this, &TForm1::Contents1Click);
    auto command = [this](QAction* a, void (core::TableOperations::*op)()) {
        connect(a, &QAction::triggered, this, [this, op] {
            if (!st.controls.busy) (ops_.get()->*op)();
            applyOptionMarks(); // the marks always show the options as they are
        });
    };
    connect(Selectdesk1, &QAction::triggered, this, [this] {
        if (st.controls.busy) return;
        TForm3 dialog(st, this);
        dialog.exec(); // OK has applied the deck, its naming options and titles
    });
    connect(Language1, &QAction::triggered, this, [this] {
        if (st.controls.busy) return;
        TForm20 dialog(st, this);
        if (dialog.exec() == QDialog::Accepted) LoadLangu();
    });
    command(SelectlayoutF12, &core::TableOperations::Selectnewspread2Click);
    command(SelectlayoutF11, &core::TableOperations::Selectnewspread2Click);
    command(Input1, &core::TableOperations::Input1Click);
    command(Usereversedpositions1, &core::TableOperations::Usereversedpositions1Click);
    command(MajorArcanaonly1, &core::TableOperations::MajorArcanaonly1Click);
    command(Drawcardsautomatically1, &core::TableOperations::Drawcardsautomatically1Click);
    command(CutDeck1, &core::TableOperations::CutDeck1Click);
    command(Cutdeckin3piles1, &core::TableOperations::Cutdeckin3piles1Click);
    command(Showlayouttips1, &core::TableOperations::Showlayouttips1Click);
}

void TForm1::buildTable() {
    canvas_ = new TableCanvas(this);
    canvas_->renderTable = [this](QPainter& p) { FormPaint(p); };
    setCentralWidget(canvas_);

    auto button = [this](const char* caption) {
        auto* b = new QToolButton(canvas_);
        b->setText(QString::fromLatin1(caption));
        b->setAutoRaise(true);
        b->setFixedSize(core::SpeedButtonWidth, core::SpeedButtonHeight);
        b->setFont(pixelFont(16, true));
        // Aqua on the table, greyed when disabled; painted by the style, no style sheet needed.
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, QColor(0, 255, 255));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(74, 138, 138));
        b->setPalette(pal);
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
        return b;
    };
    SpeedButton1 = button("Shuffle");
    SpeedButton2 = button("Stop");
    SpeedButton2->setEnabled(false);
    SpeedButton3 = button("Cut deck");

    auto label = [this](int pixels, const QColor& color) {
        auto* l = new QLabel(canvas_);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFont(pixelFont(pixels));
        setTextColor(l, color);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        return l;
    };
    Label1 = label(15, QColor(0, 255, 255));
    Label2 = label(15, QColor(192, 192, 192));
    Label4 = label(19, qcolor(core::IndicatorNavy));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setWordWrap(false);

    Panel1 = new QFrame(canvas_);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    Panel1->hide();
    Panel2 = new QFrame(canvas_);
    Panel2->setAutoFillBackground(true);
    Panel2->hide();

    ScrollBox1 = new QScrollArea(canvas_);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    spreadArea = new QWidget;
    spreadArea->setAutoFillBackground(false);
    ScrollBox1->setWidget(spreadArea);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    ScrollBox1->hide();
    ScrollBox1->viewport()->installEventFilter(this);
    canvas_->installEventFilter(this);

    connect(canvas_, &TableCanvas::mousePressed, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton) ops_->FormMouseDown(at.x(), at.y());
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ops_->SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ops_->SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { ops_->SpeedButton3Click(); });
}

void TForm1::layOutTable() {
    const auto g =
        core::tableGeometry(outerWidth(), outerHeight(), canvas_->width(), canvas_->height());
    ScrollBox1->setGeometry(g.scrollBox);
    Panel1->setGeometry(g.panel1);
    Panel2->setGeometry(g.panel2);
    Label1->setGeometry(g.label1);
    Label2->setGeometry(g.label2);
    Label4->setGeometry(g.label4);
    SpeedButton1->move(g.speedButton1);
    SpeedButton2->move(g.speedButton2);
    SpeedButton3->move(g.speedButton3);
    if (AdditImg) AdditImg->setGeometry(g.additImg);
    st.oldrct = QRect(g.scrollBox.topLeft(), g.scrollBox.size());
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("Quorvane"));
    buildMenu();
    buildTable();

    // 1. Cover the screen.
    QRect screen = options_.screen;
    if (screen.isEmpty()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        screen = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    setGeometry(screen);
    setFixedSize(screen.size());
    outer_ = screen.size();
    // The client area is what lies below the menu bar.
    canvas_->resize(screen.width(), screen.height() - menuBar()->sizeHint().height());

    // 2. The table's regions.
    layOutTable();

    // 3. The comments window.
    commfo = new TForm9(this);
    commfo->move(outerWidth() - commfo->width(), 0);
    commfo->Button2->hide();
    commfo->Button1->move((commfo->width() - commfo->Button1->width()) / 2, commfo->Button1->y());

    // 4 - 9. Defaults.
    st.backcolor = core::DefaultTableColor;
    Label4->show();
    st.Shuffle = st.SpreadReady = st.itisinput = false;
    st.sprName.clear();
    const auto big = core::enlargedDefaults(outerWidth());
    st.bigformwidth = big.bigformwidth;
    st.bigformheight = big.bigformheight;
    st.bigcardwidth = big.bigcardwidth;
    st.bigcardheight = big.bigcardheight;
    st.memowidth = 229;
    st.memoheight = 248;
    st.keepstraight = false;
    st.numberofextracards = 0;
    st.MajorOnly = false;
    st.signsneeded = 0;
    st.drawauto = false;
    st.ClickComeon = false;
    st.CurQuer = -1;
    st.keepactual = false;
    st.langu.clear();
    st.ShowCardWidth = 87;
    st.ShowCardHeight = 148;
    st.tcomm = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);

    // 10 - 11. The program folder and the empty interface texts.
    st.TarotDir =
        options_.tarotDir.isEmpty() ? QCoreApplication::applicationDirPath() : options_.tarotDir;
    st.langlist = QStringList();
    for (int i = 0; i < 126; ++i)
        st.langlist.append(QString());

    // 12. The stored settings.
    core::readSettings(st, *store_, QLocale::system().language());
    applyOptionMarks();

    // 13. The background.
    st.Old4Color = core::IndicatorNavy;
    applyBackground();

    // 14 - 17. Cards, spread, titles.
    st.crd = {};
    st.spp = core::TSpreadParser();
    st.Spreads.clear();
    st.numberofextracards = core::extraCardCount(st.TarotDir, st.DeskName);
    core::SetTitles(st);
    st.nc = core::cardsInPlay(st.MajorOnly, st.numberofextracards);

    // 18 - 20. Help file, work folders.
    helpFile_ = st.TarotDir + QStringLiteral("/Tarot.hlp");
    core::createWorkFolders(st.TarotDir);

    // 21. The spread catalogue.
    st.Spreads = core::buildCatalogue(st.TarotDir, st.langu);

    // 22 - 23. Language.
    LoadLangu();
    st.controls.label4 = st.MajorOnly ? st.text(115) : QString();

    // 24. Bring the table to the front.
    raise();
    activateWindow();

    // 25 - 26. The spread area's marker and the additional card.
    specImg = new QWidget(spreadArea);
    specImg->setGeometry(0, 0, 10, 10);
    AdditImg = new ClickableImage(canvas_);
    AdditImg->setScaledContents(true);
    AdditImg->setCursor(Qt::PointingHandCursor);
    AdditImg->hide();
    connect(AdditImg, &ClickableImage::clicked, this, &TForm1::AdditClick);
    layOutTable();

    // 27.
    st.doopening = false;
    backs_ = CardBacks::load();
    ops_ = std::make_unique<core::TableOperations>(st, *this, *pacer_, random_);
    controlsChanged();
    canvas_->invalidateTable();
}

void TForm1::applyOptionMarks() {
    CutDeck1->setChecked(st.cuttingdeck);
    Cutdeckin3piles1->setChecked(st.deck3piles);
    Cutdeckin3piles1->setEnabled(st.cuttingdeck);
    MajorArcanaonly1->setChecked(st.MajorOnly);
    Usereversedpositions1->setChecked(st.UseReversed);
    Drawcardsautomatically1->setChecked(st.drawauto);
    Showlayouttips1->setChecked(st.usetips);
}

void TForm1::applyBackground() {
    const QColor table = qcolor(st.backcolor);
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                       static_cast<QWidget*>(ScrollBox1->viewport())}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, table);
        w->setPalette(p);
    }
    setTextColor(Label4, qcolor(core::indicatorColor(st.backcolor, st.Old4Color)));
}

void TForm1::FormPaint(QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), canvas_->size()), qcolor(st.backcolor));
    if (st.SpreadReady) {
        for (int i = 0; i < st.nc && i < core::MaxCards; ++i)
            st.crd[i].Draw(p, backs_.small);
        return;
    }
    for (int i = 0; i < core::PileCount; ++i) {
        const QPoint at = core::pileCardPos(outerWidth(), outerHeight(), i);
        p.drawPixmap(QRect(at, QSize(core::PileCardWidth, core::PileCardHeight)), backs_.large,
                     QRect(0, 0, core::PileCardWidth, core::PileCardHeight));
    }
}

void TForm1::repaintEmptyPositions() {
    for (int i = 0; i < core::MaxCards; ++i) {
        if (!crdbmp[i]) continue;
        if (st.SpreadReady && (i >= st.spp.CdCount || st.spp.CdChosen[i])) continue;
        renderPosition(i);
    }
}

void TForm1::Backgroundcolor1Click() {
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog, false);
        ColorDialog1->setCurrentColor(qcolor(st.colorDialogColor));
    }
    if (ColorDialog1->exec() != QDialog::Accepted) return;
    const QColor chosen = ColorDialog1->selectedColor();
    if (!chosen.isValid()) return;
    st.colorDialogColor = core::colorRefFromRgb(chosen.rgb());
    st.backcolor = st.colorDialogColor;
    applyBackground();
    repaintEmptyPositions();
    canvas_->invalidateTable();
}

void TForm1::Defaultbackground1Click() {
    st.backcolor = core::DefaultTableColor;
    applyBackground();
    setTextColor(Label4, qcolor(st.Old4Color));
    repaintEmptyPositions();
    canvas_->invalidateTable();
}

void TForm1::RemoveDeck1Click() {
    if (!st.cantoggle) return;
    if (st.toggled)
        RestoreDeck();
    else
        RemoveDeck();
}

void TForm1::RestoreDeck() {
    ScrollBox1->setGeometry(st.oldrct);
    st.toggled = false;
}

void TForm1::RemoveDeck() {
    st.oldrct = ScrollBox1->geometry();
    ScrollBox1->setGeometry(0, 0, canvas_->width(), canvas_->height());
    ScrollBox1->raise();
    st.toggled = true;
}

void TForm1::WMMouseWheel(int delta) {
    if (!ScrollBox1->isVisible()) return;
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() + (delta >= 0 ? -40 : 40));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        WMMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (canvas_ && !st.toggled) layOutTable();
}

void TForm1::LoadLangu() {
    core::loadInterfaceTexts(st);
    const std::pair<QAction*, int> items[] = {{Menu1->menuAction(), 2},
                                              {SelectlayoutF12, 3},
                                              {Openreading1, 4},
                                              {Savecurrentreading1, 5},
                                              {Input1, 6},
                                              {Print1, 7},
                                              {Exit1, 8},
                                              {SelectlayoutF11, 9},
                                              {Spreads1->menuAction(), 10},
                                              {Createnewspread1, 11},
                                              {Editspread1, 12},
                                              {View1->menuAction(), 13},
                                              {RemoveDeck1, 14},
                                              {Backgroundcolor1, 15},
                                              {Defaultbackground1, 16},
                                              {Showlayouttips1, 17},
                                              {Menu2->menuAction(), 18},
                                              {Selectdesk1, 19},
                                              {MajorArcanaonly1, 20},
                                              {Usereversedpositions1, 21},
                                              {Drawcardsautomatically1, 22},
                                              {CutDeck1, 137},
                                              {SaveRestoredata1, 148},
                                              {Cutdeckin3piles1, 23},
                                              {Resizeenlargedcard1, 24},
                                              {Language1, 130},
                                              {Help1->menuAction(), 27},
                                              {Contents1, 28},
                                              {About1, 29}};
    for (const auto& [action, index] : items)
        action->setText(st.text(index));
    SpeedButton1->setText(st.text(62));
    SpeedButton2->setText(st.text(63));
    SpeedButton3->setText(st.text(64));
    commfo->setWindowTitle(st.text(112));
    commfo->Button1->setText(st.text(0));
    commfo->Button2->setText(st.text(113));
    core::SetTitles(st);
    helpFile_ = core::packHelpFile(st, helpFile_);
}

void TForm1::Contents1Click() {
    HelpLauncher::open(this, opener_, core::contentsHelpFile(st));
}

void TForm1::Exit1Click() {
    close();
}

bool TForm1::FormCloseQuery() {
    st.Shuffle = false;
    ++st.readingGeneration; // paced sequences still waiting stop here
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (!closed_) FormClose();
    event->accept();
}

void TForm1::FormClose() {
    closed_ = true;
    delete specImg;
    delete AdditImg;
    if (commfo) commfo->hide();
    core::writeSettings(st, *store_);
    core::emptyTempFolder(st.TarotDir);
}

} // namespace ui

namespace ui {

// --- What the table's operations ask of the screen ---------------------------------------------

void TForm1::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), text, QMessageBox::Ok, this);
    box.exec();
}

std::optional<QString> TForm1::chooseSpread(const QString& caption, bool forEdit) {
    TForm2 dialog(st, this);
    dialog.foredit = forEdit;
    dialog.setWindowTitle(caption);
    dialog.Button1->setText(st.text(0));
    dialog.Button2->setText(st.text(1));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen;
}

std::optional<core::TableView::CardChoice> TForm1::chooseCard(const CardRequest& request) {
    TForm11 dialog(st, request.inputList, pictures_, this);
    dialog.setWindowTitle(request.caption);
    dialog.RadioGroup1->setTitle(st.text(118));
    dialog.straightButton->setText(st.text(76));
    dialog.reversedButton->setText(st.text(77));
    if (request.significator) {
        dialog.RadioGroup1->hide();
        if (request.preselect >= 0) dialog.ClickQuer(request.preselect);
    } else {
        dialog.Image1->setGeometry(224, 88, 113, 185);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return CardChoice{dialog.inputnum, dialog.inputrev};
}

void TForm1::openMeaning(int, bool, const QString&) {}

void TForm1::AdditClick() {
    if (st.AdditCard >= 0) openMeaning(st.AdditCard, st.AdditReversed, st.text(74));
}

void TForm1::controlsChanged() {
    const core::TableControls& c = st.controls;
    SpeedButton1->setVisible(c.shuffleShown);
    SpeedButton2->setVisible(c.stopShown);
    SpeedButton2->setEnabled(c.stopEnabled);
    SpeedButton3->setVisible(c.cutShown);
    ScrollBox1->setVisible(c.spreadAreaShown);
    Panel1->setVisible(c.spreadAreaShown);
    Panel2->setVisible(c.spreadAreaShown);
    Label1->setText(c.label1);
    Label2->setText(c.label2);
    fitWordsToWidth(Label1, 15);
    fitWordsToWidth(Label2, 15);
    Label1->setVisible(c.labelsShown);
    Label2->setVisible(c.labelsShown);
    Label4->setText(c.label4);
    Label4->setVisible(!st.SpreadReady);
    if (AdditImg) AdditImg->setVisible(c.additShown);
    menuBar()->setEnabled(!c.busy);
    if (st.toggled)
        ScrollBox1->setGeometry(0, 0, canvas_->width(), canvas_->height());
    else
        ScrollBox1->setGeometry(st.oldrct);
    if (st.toggled) ScrollBox1->raise();
}

QSize TForm1::positionSize() const {
    return core::additionalCardSize(windowWidth(), st.ShowCardWidth, st.ShowCardHeight);
}

void TForm1::positionsRebuilt() {
    for (auto& image : crdbmp) {
        delete image;
        image = nullptr;
    }
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    const QSize size = positionSize();
    int farX = 0;
    int farY = 0;
    QRect covered(0, 0, 10, 10);
    for (int i = 0; i < st.spp.CdCount && i < core::MaxCards; ++i) {
        auto* image = new PositionImage(i, spreadArea);
        crdbmp[i] = image;
        image->setScaledContents(true);
        image->setCursor(Qt::PointingHandCursor);
        image->setGeometry(st.spp.CdPosX[i], st.spp.CdPosY[i], size.width(), size.height());
        connect(image, &PositionImage::clicked, this, [this](int tag) {
            if (!st.controls.busy) ops_->crdbmpclick(tag);
        });
        renderPosition(i);
        image->show();
        farX = std::max(farX, st.spp.CdPosX[i]);
        farY = std::max(farY, st.spp.CdPosY[i]);
        covered |= image->geometry();
    }
    tipsChanged();
    // The marker lies beyond the farthest position; the area covers it and every position.
    specImg->move(farX + st.ShowCardWidth, farY + st.ShowCardHeight);
    covered |= specImg->geometry();
    spreadArea->resize(std::max(covered.right() + 1, 1), std::max(covered.bottom() + 1, 1));
}

void TForm1::renderPosition(int i) {
    PositionImage* image = crdbmp[i];
    if (!image) return;
    const QSize size = image->size();
    const core::TSpreadParser& spp = st.spp;
    if (i < spp.CdCount && spp.CdChosen[i]) {
        if (spp.CdOpened[i]) {
            const QImage face =
                pictures_.picture(core::cardPicturePath(st.TarotDir, st.DeskName, spp.CdCard[i]),
                                  size, spp.CdReversed[i]);
            if (!face.isNull()) {
                image->setPixmap(QPixmap::fromImage(face));
                return;
            }
            // A picture that cannot be read leaves the card back.
        }
        image->setPixmap(
            backs_.large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return;
    }
    QPixmap empty(size);
    const QColor table = qcolor(st.backcolor);
    empty.fill(table);
    QPainter p(&empty);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // The label in a colour that stands out from the table.
    p.setPen(table.lightness() < 128 ? QColor(230, 230, 230) : QColor(Qt::black));
    QFont f = QApplication::font();
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRect(5, 5, size.width() - 6, 20), Qt::AlignLeft | Qt::AlignTop,
               spp.positionLabel(i));
    p.end();
    image->setPixmap(empty);
}

void TForm1::positionChanged(int position) {
    renderPosition(position);
}

void TForm1::tipsChanged() {
    Showlayouttips1->setChecked(st.usetips);
    for (int i = 0; i < st.spp.CdCount && i < core::MaxCards; ++i)
        if (crdbmp[i]) crdbmp[i]->setToolTip(st.usetips ? st.spp.positionTip(i) : QString());
}

void TForm1::additionalCardChanged() {
    const QImage face =
        pictures_.picture(core::cardPicturePath(st.TarotDir, st.DeskName, st.AdditCard),
                          AdditImg->size(), st.AdditReversed);
    if (face.isNull()) return;
    AdditImg->setPixmap(QPixmap::fromImage(face));
    st.controls.additShown = true;
    AdditImg->show();
    AdditImg->raise();
}

void TForm1::tableChanged() {
    canvas_->invalidateTable();
}

void TForm1::hideComments() {
    if (commfo) commfo->hide();
}

void TForm1::drawLargeBack(QPoint at) {
    QPainter p(&canvas_->buffer());
    p.drawPixmap(QRect(at, QSize(core::PileCardWidth, core::PileCardHeight)), backs_.large,
                 QRect(0, 0, core::PileCardWidth, core::PileCardHeight));
}

QImage TForm1::grabTable(QRect rect) {
    // Parts outside the table read as the table colour.
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(qcolor(st.backcolor));
    QPainter p(&out);
    p.drawPixmap(QPoint(0, 0), canvas_->buffer(), rect);
    return out;
}

void TForm1::drawOnTable(const QImage& picture, QPoint at, QRect source) {
    QPainter p(&canvas_->buffer());
    p.drawImage(at, picture, source);
}

void TForm1::fillTable(QRect rect) {
    QPainter p(&canvas_->buffer());
    p.fillRect(rect, qcolor(st.backcolor));
}

void TForm1::flushTable() {
    canvas_->update();
}

} // namespace ui
