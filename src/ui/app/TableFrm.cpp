#include "TableFrm.h"

#include "core/app/ImageSettings.h"
#include "core/app/LanguageChange.h"
#include "core/app/Pacer.h"
#include "core/app/PictureExport.h"
#include "core/app/PrintCommand.h"
#include "core/app/SaveRestoreData.h"
#include "core/app/Settings.h"
#include "core/app/Startup.h"
#include "core/app/Table.h"
#include "core/app/TableKeys.h"
#include "core/lang/FailureMessage.h"
#include "core/lang/LangPack.h"
#include "core/spreads/Catalogue.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpener.h"
#include "platform/office/OfficeKeeper.h"
#include "ui/app/CardBacks.h"
#include "ui/app/DialogHost.h"
#include "ui/app/TableButton.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableScreen.h"
#include "ui/app/TimerPacer.h"
#include "ui/backup/BackupDialogs.h"
#include "ui/journal/JournalWindow.h"
#include "ui/lang/HelpLauncher.h"
#include "ui/lang/QtTranslations.h"
#include "ui/output/CommForm.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace ui {

using core::Text;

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

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("Quorvane"));
    menu_ = new MainMenu(menuBar(), *this);

    canvas_ = new TableCanvas(this);
    setCentralWidget(canvas_);
    coverScreen();

    screen_ = new TableScreen(st, pictures_, canvas_, this);

    core::StartupEnvironment env;
    env.folders = options_.folders ? *options_.folders
                  : options_.tarotDir.isEmpty()
                      ? core::ProgramFolders::forProgram(QCoreApplication::applicationDirPath())
                      : core::ProgramFolders(options_.tarotDir);
    env.windowSize = available_.size();
    env.interfaceLanguage = QLocale::system().language();
    env.today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    core::startProgram(st, *store_, env);

    screen_->setBacks(CardBacks::load());
    screen_->layOut();
    screen_->applyBackground();
    qtTranslations_ = new QtTranslations(this);
    qtTranslations_->use(st.langu);
    menu_->retranslate(st.texts);
    screen_->retranslate(st.texts);
    menu_->showMarks();
    raise();
    activateWindow();

    dialogs_ = std::make_unique<DialogHost>(st, pictures_, this);
    ops_ = std::make_unique<core::TableOperations>(st, *dialogs_, *screen_, *canvas_, *pacer_,
                                                   random_);
    keys_ = std::make_unique<core::TableKeys>(st, *ops_, *screen_);
    canvas_->keys = [this](int key) { return keys_->press(key); };
    canvas_->firstPainted = [this] { core::clearLeftovers(st, *store_); };
    office_ = std::make_unique<platform::office::OfficeKeeper>(
        [this]() -> std::shared_ptr<platform::office::OfficeBridge> {
            if (options_.office) return options_.office();
            platform::office::OfficeOptions office;
            office.profileFolder = core::ProgramFolders::officeProfile();
            return platform::office::makeOfficeBridge(office);
        });
    office_->endLeftOffice(QFileInfo::exists(core::ProgramFolders::officeProfile()));
    print_ = std::make_unique<core::PrintCommand>(st, *dialogs_, *dialogs_, *opener_, *clock_,
                                                  [this] { return office_->bridge(); });
    print_->prepareOffice = [this](const QLocale& language) { office_->prepare(language); };
    print_->shownPicture = [this](int i) { return screen_->ScrollBox1->shownPicture(i); };
    print_->pixelsPerInch = [this] {
        const QScreen* shown = QWidget::screen();
        return shown ? qRound(shown->logicalDotsPerInch()) : 96;
    };
    const auto today = [] {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    };
    readings_ = std::make_unique<core::SavedReadings>(st, *ops_, *dialogs_, today);
    pictureExport_ = std::make_unique<core::PictureExport>(
        st, *dialogs_, [this] { return screen_->ScrollBox1->positionSources(); }, today);

    backupDialogs_ = std::make_unique<BackupDialogs>(st.texts, this);
    saveRestore_ = std::make_unique<core::SaveRestoreData>(
        st, *backupDialogs_, QLocale::system().language(),
        [this](bool settingsTaken) { showRestored(settingsTaken); });

    // The marks follow the options whatever changed them: a menu command, or a reading opened
    // from the menu or the command line.
    connect(screen_, &TableScreen::controlsApplied, this, [this] {
        menuBar()->setEnabled(!core::phaseControls(st.reading().phase).busy);
        menu_->showMarks();
    });
    connect(canvas_, &TableCanvas::mousePressed, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton) ops_->clickTable(at.x(), at.y());
    });
    connect(screen_->ScrollBox1, &SpreadAreaWidget::positionClicked, this, [this](int position) {
        if (!core::phaseControls(st.reading().phase).busy) ops_->clickPosition(position);
    });
    connect(screen_->AdditImg, &ClickableImage::clicked, this, &TForm1::AdditClick);
    connect(screen_->SpeedButton1, &QToolButton::clicked, this, [this] { ops_->shuffle(); });
    connect(screen_->SpeedButton2, &QToolButton::clicked, this, [this] { ops_->stop(); });
    connect(screen_->SpeedButton3, &QToolButton::clicked, this, [this] { ops_->cutInTheMiddle(); });

    screen_->controlsChanged();
    tellDamagedPack();
    if (!options_.openAtStart.isEmpty()) {
        // Once the window is up, so that a message about the file has the table behind it.
        const QString path = QFileInfo(options_.openAtStart).absoluteFilePath();
        QTimer::singleShot(0, this, [this, path] { readings_->openReading(path); });
    }
}

void TForm1::coverScreen() {
    available_ = options_.screen;
    if (available_.isEmpty()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        available_ = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    setGeometry(available_);
    setFixedSize(available_.size());
    // The client area is what lies below the menu bar.
    canvas_->resize(available_.width(), available_.height() - menuBar()->sizeHint().height());
}

void TForm1::fitFrame() {
    // Under a window manager the frame comes on top of the client area: shrink the client area
    // so that the whole window fits the screen's available area.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect wanted = core::clientAreaWithin(available_, margins);
    if (wanted.size() == size() || wanted.isEmpty()) return;
    setFixedSize(wanted.size());
    move(available_.topLeft());
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, &TForm1::fitFrame);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (isVisible()) fitFrame();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (screen_ && !st.reading().controls.toggled) screen_->layOut();
}

void TForm1::tellDamagedPack() {
    if (packDamageTold_ || !st.texts.damaged()) return;
    packDamageTold_ = true;
    // Once the window is up, so the message has a table behind it.
    QTimer::singleShot(0, this, [this] {
        dialogs_->showMessage(
            core::failureMessage(st.text(Text::PackDamaged), st.texts.damage(), st.texts));
    });
}

void TForm1::Backgroundcolor1Click() {
    const auto chosen = dialogs_->chooseColor();
    if (!chosen) return;
    st.backcolor = core::colorRefFromRgb(chosen->rgb());
    screen_->applyBackground();
}

void TForm1::Defaultbackground1Click() {
    st.backcolor = core::defaults::TableColor;
    screen_->applyBackground();
}

void TForm1::RemoveDeck1Click() {
    ops_->moveSpreadArea();
}

void TForm1::Selectdesk1Click() {
    const auto choice = dialogs_->chooseDeck();
    if (!choice) return;
    core::applyDeckChoice(st, *choice);
    screen_->showSpreadAnew(); // the cards on the table in the new deck's pictures
}

void TForm1::ImportDeck1Click() {
    const auto imported = dialogs_->importDeck();
    if (!imported) return;
    // The new deck is the one the user wants to see next.
    core::applyDeckChoice(st, {*imported, st.ThalmerStyle, st.Strength11});
    dialogs_->showMessage(st.text(Text::ImportDone).arg(*imported));
}

void TForm1::Createnewspread1Click() {
    // The editor takes the size the spread area has now.
    if (const auto saved = dialogs_->editSpread(true, QString(), screen_->ScrollBox1->size())) {
        st.spreadsChanged();
        spreadSaved(*saved);
    }
}

void TForm1::spreadSaved(const QString& name) {
    screen_->showStatus(st.text(Text::SpreadSaved).arg(core::GiveSpreadName(st.texts, name)));
}

void TForm1::Editspread1Click() {
    const auto chosen = dialogs_->chooseSpread(
        {st.text(Text::SelectSpread) + st.text(Text::SelectSpreadForEdit), true});
    // An empty catalogue has nothing to edit.
    if (!chosen || chosen->isEmpty()) return;
    // A changed spread keeps its catalogue entry; the table reads it at the next reading.
    if (const auto saved = dialogs_->editSpread(false, *chosen, screen_->ScrollBox1->home().size()))
        spreadSaved(*saved);
}

void TForm1::Language1Click() {
    const auto chosen = dialogs_->chooseLanguage();
    if (!chosen) return;
    core::changeLanguage(st, *chosen);
    showLanguage();
}

void TForm1::LoadLangu() {
    core::LoadLangu(st);
    showLanguage();
}

void TForm1::showLanguage() {
    qtTranslations_->use(st.langu);
    menu_->retranslate(st.texts);
    screen_->retranslate(st.texts);
    screen_->showSpreadAnew();
    if (journal_) journal_->setContext(journalContext());
    tellDamagedPack();
}

void TForm1::SaveRestoredata1Click() {
    saveRestore_->SaveRestoredata1Click();
}

void TForm1::Journal1Click() {
    if (!journal_) {
        journal_ = new JournalWindow(this);
        connect(journal_, &JournalWindow::openReading, this, &TForm1::openFromJournal);
    }
    journal_->showJournal(journalContext());
}

JournalContext TForm1::journalContext() const {
    return {st.folders,
            st.langu,
            st.texts,
            st.spreads(),
            QSize(st.ShowCardWidth, st.ShowCardHeight),
            QString::fromLatin1(core::defaults::DeckName)};
}

void TForm1::openFromJournal(const QString& path) {
    // While an animation runs the table takes no command, from the menu or from the journal.
    if (core::phaseControls(st.reading().phase).busy) return;
    raise();
    activateWindow();
    readings_->openReading(path);
}

void TForm1::showRestored(bool settingsTaken) {
    if (settingsTaken) dialogs_->startFromSettings();
    if (const core::WriteOutcome saved = core::writeSettings(st, *store_); !saved)
        dialogs_->showMessage(
            core::failureMessage(st.text(Text::SettingsNotSaved), saved, st.texts));
    screen_->applyBackground();
    showLanguage();
    menu_->showMarks();
    if (journal_ && journal_->isVisible()) journal_->refresh();
}

void TForm1::AdditClick() {
    ops_->openAdditionalCard();
}

void TForm1::Contents1Click() {
    showHelp();
}

void TForm1::showHelp(const QString& topic) {
    HelpLauncher::open(this, opener_, core::contentsHelpFile(st.folders, st.langu), st.texts,
                       topic);
}

void TForm1::Resizeenlargedcard1Click() {
    if (const auto saved = dialogs_->editImageSettings()) core::applyImageSettings(st, *saved);
}

void TForm1::About1Click() {
    // The program has no web site: the link leads to the start of its help.
    dialogs_->showAbout([this] { showHelp(QStringLiteral("/index.html")); });
}

void TForm1::Exit1Click() {
    close();
}

bool TForm1::FormCloseQuery() {
    ops_->stopAll(); // paced sequences still waiting stop here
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

void TForm1::FormClose(bool quiet) {
    closed_ = true;
    ops_->stopAll();
    screen_->hideComments();
    // The journal is a window of its own: it goes with the table, so the program ends.
    if (journal_) journal_->close();
    office_->shutDown();
    if (const core::WriteOutcome saved = core::shutDownProgram(st, *store_); !saved && !quiet)
        dialogs_->showMessage(
            core::failureMessage(st.text(Text::SettingsNotSaved), saved, st.texts));
}

void TForm1::endOnRequest() {
    if (!closed_) FormClose(true);
    QCoreApplication::quit();
}

void TForm1::writeSettingsNow() {
    // A failure is logged; nothing is said while the session ends.
    if (!closed_) (void)core::writeSettings(st, *store_);
}

} // namespace ui
