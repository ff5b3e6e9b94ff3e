// The journal of readings with 30 saved readings (and one damaged file), its preview and each
// chart, a search, and the Save/Restore data dialogs, saved as screenshots:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/screens/quorvane-journal-screens OUT
//   [Language]
#include "ScreenSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/SaveRestoreData.h"
#include "core/backup/Backup.h"
#include "core/output/ReadingFile.h"
#include "core/spreads/Spread.h"
#include "core/spreads/SpreadFiles.h"
#include "ui/backup/BackupDialogs.h"
#include "ui/journal/JournalModel.h"
#include "ui/journal/JournalWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace {

QString out;

void shot(const QString& name) {
    screens::shot(out, name, 400);
}

const QStringList englishComments = {
    "Will the new job in Lisbon work out?\nThe Tower in the past: the old post had to go.",
    "Relationship with M. Calm, slow; wait until spring.",
    "Money this quarter",
    "Morning card for the week",
    "Should I sell the flat?\nStrong Pentacles. Talk to the bank first.",
    "",
    "Health: listen to the body, rest more.",
    "Question from Anna about her studies",
};
const QStringList russianComments = {
    "Получится ли с новой работой в Лиссабоне?\nБашня в прошлом: старое место надо было оставить.",
    "Отношения с М. Спокойно, медленно; ждать до весны.",
    "Деньги в этом квартале",
    "Карта на неделю",
    "Продавать ли квартиру?\nСильные Пентакли. Сначала поговорить с банком.",
    "",
    "Здоровье: слушать тело, больше отдыхать.",
    "Вопрос Анны об учёбе",
};

// Thirty readings over eight months, seeded so every run shows the same.
void writeReadings(const core::ProgramFolders& folders, const QString& language,
                   const QString& saved) {
    const QStringList spreads = {"Celtic Cross", "Horseshoe",           "Past Present Future",
                                 "Single Card",  "Seven Cards Ellipse", "Past Present Future"};
    const QStringList& comments = language == "Russian" ? russianComments : englishComments;
    QRandomGenerator random(24);
    QDateTime when(QDate(2026, 4, 3), QTime(9, 15));
    for (int n = 0; n < 30; ++n) {
        QString spread = spreads[random.bounded(int(spreads.size()))];
        if (language == "Russian" && spread == "Seven Cards Ellipse")
            spread = QStringLiteral("Семикарточный эллипс");
        core::Spread parser;
        parser.clear();
        if (!core::readSpread(parser, folders, language, spread)) continue;
        core::ReadingRecord r;
        r.positionCount = parser.count();
        r.spread = spread;
        r.deck = n % 5 == 3 ? "Quillmere" : "Velloran";
        r.cardsInPlay = r.deck == "Quillmere" ? 79 : 78;
        r.useReversed = true;
        std::vector<int> deck(size_t(r.cardsInPlay));
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        for (int card : deck)
            r.row.append({card, random.bounded(3) == 0});
        for (int i = 0; i < parser.count(); ++i)
            r.positions.append(r.row[i]);
        r.comment = comments[n % comments.size()];
        r.comment.replace("\n", "\r\n");
        const QString name = core::SlashesToDots(when.date().toString("dd/MM/yyyy")) + " - " +
                             spread + (n % 3 ? QString() : QStringLiteral(" (%1)").arg(n)) +
                             ".reading";
        const QString path = saved + u'/' + name;
        if (!core::writeReadingFile(path, r)) qFatal("cannot write %s", qPrintable(path));
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(when, QFileDevice::FileModificationTime);
        when = when.addSecs(60 * 60 * (20 + random.bounded(190)));
    }
    QFile damaged(saved + "/Half-written reading.reading");
    damaged.open(QIODevice::WriteOnly);
    damaged.write("\xEF\xBB\xBF"
                  "3\r\nPast Present Future\r\nVelloran\r\n78,0,1,0,0\r\n12,0,");
    damaged.close();
    damaged.open(QIODevice::ReadWrite);
    damaged.setFileTime(QDateTime(QDate(2026, 6, 20), QTime(21, 40)),
                        QFileDevice::FileModificationTime);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    if (!args.valid) return 2;
    out = args.out;
    const QString language = args.language;
    const QString prefix = language.toLower() + u'-' +
                           QString::number(QGuiApplication::primaryScreen()->size().width()) + u'-';

    // The built program's data, with the readings in a home of their own.
    QTemporaryDir home;
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
    const core::ProgramFolders folders(QDir::cleanPath(bin), home.filePath("user"),
                                       home.filePath("cache"));
    QDir().mkpath(home.filePath("user/Saved"));
    writeReadings(folders, language, home.filePath("user/Saved"));
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());

    QTemporaryDir settings;
    QFile f(settings.filePath("Tarot.reg"));
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("\"language\"=\"%1\"\n").arg(language).toUtf8());
    f.close();
    ui::TForm1::Options options;
    options.folders = folders;
    options.settingsFile = settings.filePath("Tarot.reg");
    ui::TForm1 w(options);
    w.show();
    screens::wait(300);

    w.mainMenu().action(ui::Command::Journal)->trigger();
    ui::JournalWindow* journal = w.journal();
    while (journal->loading())
        screens::wait(50);
    screens::wait(200);
    journal->list()->setCurrentIndex(journal->model()->index(1, 0));
    shot(prefix + "journal-list");
    for (int tab = 1; tab <= 3; ++tab) {
        journal->tabs()->setCurrentIndex(tab);
        shot(prefix + "journal-chart-" + QString::number(tab));
    }
    journal->tabs()->setCurrentIndex(0);
    for (int row = 0; row < journal->model()->rowCount(); ++row)
        if (!journal->model()->entryAt(row)->readable())
            journal->list()->setCurrentIndex(journal->model()->index(row, 0));
    shot(prefix + "journal-damaged");
    journal->searchField()->setText(language == "Russian" ? "башня" : "tower");
    shot(prefix + "journal-search");
    journal->searchField()->clear();
    journal->cardBox()->setCurrentIndex(17);
    journal->tabs()->setCurrentIndex(1);
    shot(prefix + "journal-card-filter");
    journal->close();

    // Save/Restore data: the choice, then the plan of an archive made of these readings.
    ui::SaveRestoreForm form(core::summarize(core::collectUserData(folders)), w.state().texts, &w);
    form.show();
    shot(prefix + "backup-choice");
    form.close();
    const QString archive = home.filePath("data.zip");
    core::writeBackup(archive, core::collectUserData(folders), core::settingsFileText(w.state()),
                      QDateTime::currentDateTime());
    QFile::remove(home.filePath("user/Saved") + u'/' +
                  QDir(home.filePath("user/Saved")).entryList(QDir::Files).first());
    const core::RestorePlan plan = core::planRestore(archive, folders, {});
    ui::RestorePlanDialog dialog(plan, w.state().texts, &w);
    dialog.show();
    shot(prefix + "backup-plan");
    return 0;
}
