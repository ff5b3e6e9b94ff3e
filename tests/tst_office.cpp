// The Writer export through a real LibreOffice, without windows: the stored document's content
// and pictures, an office already running, and the ways an office fails (missing, killed, hung).
#include "ReportFixture.h"
#include "core/output/HtmlReport.h"
#include "core/output/PdfReport.h"
#include "core/output/WriterExport.h"
#include "platform/office/UnoOffice.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace core;
using namespace reportfixture;
using platform::office::OfficeBridge;
using platform::office::OfficeOptions;
using platform::office::UnoOffice;

namespace {

// One member of a zip file, through the unzip program.
QByteArray unzipped(const QString& zip, const QString& member) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    unzip.waitForFinished(10000);
    return unzip.readAllStandardOutput();
}

QStringList zipMembers(const QString& zip) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    unzip.waitForFinished(10000);
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The paragraphs of a document's content.xml with the character properties of their first run
// (and the paragraph's own keep-with-next); a line break inside a paragraph reads as "\n".
struct Content {
    struct Paragraph {
        QString text;
        QHash<QString, QString> look; // fo:color, fo:font-size, fo:font-weight, fo:keep-with-next
    };
    QList<Paragraph> paragraphs;
    QStringList embedded; // the pictures inside the file

    const Paragraph* find(const QString& text) const {
        for (const Paragraph& p : paragraphs)
            if (p.text == text) return &p;
        return nullptr;
    }
    int indexOf(const QString& text) const {
        for (int i = 0; i < paragraphs.size(); ++i)
            if (paragraphs[i].text == text) return i;
        return -1;
    }
};

Content readContent(const QByteArray& xml) {
    Content content;
    QHash<QString, QHash<QString, QString>> styles;
    QString styleName;
    QStringList open; // the styles of the open paragraph and spans
    bool looked = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        const auto a = reader.attributes();
        if (reader.isStartElement()) {
            const QString name = reader.qualifiedName().toString();
            if (name == "style:style") styleName = a.value("style:name").toString();
            if (name == "style:text-properties" || name == "style:paragraph-properties")
                for (const char* p :
                     {"fo:color", "fo:font-size", "fo:font-weight", "fo:keep-with-next"})
                    if (a.hasAttribute(p)) styles[styleName][p] = a.value(p).toString();
            if (name == "text:line-break" && !content.paragraphs.isEmpty())
                content.paragraphs.last().text += u'\n';
            if (name == "text:p") {
                content.paragraphs.append(Content::Paragraph());
                open = {a.value("text:style-name").toString()};
                looked = false;
            }
            if (name == "text:span") open << a.value("text:style-name").toString();
            if (name == "draw:image" && a.value("xlink:show") == QLatin1String("embed"))
                content.embedded << a.value("xlink:href").toString();
        } else if (reader.isEndElement()) {
            if (reader.qualifiedName() == QLatin1String("text:span") && open.size() > 1)
                open.removeLast();
        } else if (reader.isCharacters() && !content.paragraphs.isEmpty()) {
            Content::Paragraph& p = content.paragraphs.last();
            p.text += reader.text();
            if (!looked && !reader.text().trimmed().isEmpty()) {
                looked = true;
                for (const QString& s : open)
                    for (auto it = styles[s].cbegin(); it != styles[s].cend(); ++it)
                        p.look[it.key()] = it.value();
            }
        }
    }
    return content;
}

// The language of a document's default paragraph style, as "de-DE".
QString defaultLanguage(const QString& document) {
    QXmlStreamReader styles(unzipped(document, "styles.xml"));
    bool inDefault = false;
    QString found;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement() &&
            styles.qualifiedName() == QLatin1String("style:default-style"))
            inDefault = styles.attributes().value("style:family") == QLatin1String("paragraph");
        if (inDefault && styles.isStartElement() &&
            styles.qualifiedName() == QLatin1String("style:text-properties"))
            found = styles.attributes().value("fo:language").toString() + u'-' +
                    styles.attributes().value("fo:country").toString();
    }
    return found;
}

// An office that is made to fail in the middle of the export, before the n-th inserted text.
struct Sabotage : OfficeBridge {
    UnoOffice& office;
    int countdown;
    std::function<void()> act;
    Sabotage(UnoOffice& o, int n, std::function<void()> a)
        : office(o), countdown(n), act(std::move(a)) {}

    void createDesktop() override { office.createDesktop(); }
    void loadComponentFromURL(const QUrl& u, bool h) override { office.loadComponentFromURL(u, h); }
    void prepareDocument(const QLocale& l) override { office.prepareDocument(l); }
    void createBitmapTable() override { office.createBitmapTable(); }
    void setDocumentLanguage(const QLocale& l) override { office.setDocumentLanguage(l); }
    void getText() override { office.getText(); }
    void appendTextPortion(const QString& t, const QVariantMap& p) override {
        if (--countdown == 0) act();
        office.appendTextPortion(t, p);
    }
    void createGraphicObject() override { office.createGraphicObject(); }
    void insertByName(const QString& n, const QUrl& p) override { office.insertByName(n, p); }
    void setGraphicProperties(const QVariantMap& p) override { office.setGraphicProperties(p); }
    void setGraphicFromTable(const QString& n) override { office.setGraphicFromTable(n); }
    void appendTextContent() override { office.appendTextContent(); }
    void removeByName(const QString& n) override { office.removeByName(n); }
    void storeAsURL(const QUrl& u) override { office.storeAsURL(u); }
    void showDocument() override { office.showDocument(); }
    void closeDocument() noexcept override { office.closeDocument(); }
    void release() noexcept override { office.release(); }
    void cancel() noexcept override { office.cancel(); }
    void shutDown() noexcept override { office.shutDown(); }
    void endLeftOffice() noexcept override { office.endLeftOffice(); }
};

OfficeOptions options(const QString& profile, int callTimeoutMs = 30000) {
    OfficeOptions o;
    o.profileFolder = QStringLiteral(QUORVANE_OFFICE_PROFILES "/") + profile;
    o.headless = true;
    o.startTimeoutMs = 120000; // a first start makes the profile
    o.callTimeoutMs = callTimeoutMs;
    return o;
}

void endOffice(UnoOffice& office) {
    if (const qint64 group = office.officeProcessGroup(); group > 0) ::kill(-pid_t(group), SIGKILL);
}

// Whether the office's group of processes ends within the time given.
bool groupEnds(qint64 group, int withinMs = 10000) {
    QDeadlineTimer until(withinMs);
    while (::kill(-pid_t(group), 0) == 0) {
        if (until.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

class TestOffice : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<UnoOffice> office;

    ReportRequest smallReading() { return reading(dir.path(), {3, 5, 7}, {false, true, false}, 1); }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable("soffice").isEmpty() &&
            !QFileInfo::exists("/usr/lib/libreoffice/program/soffice"))
            QSKIP("LibreOffice is not installed");
        layProgramFolder(dir.path(), {3, 5, 7});
        office = std::make_unique<UnoOffice>(options("main"));
    }

    void cleanupTestCase() {
        if (office) endOffice(*office);
    }

    // The stored document: the coloured heading, per position its title, the card's name in
    // dark green, its meaning line by line, and every picture inside the file.
    void documentContent() {
        SilentProgress progress;
        const ReportOutcome outcome = ExportinOpenOf(smallReading(), *office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        QCOMPARE(outcome.file, dir.path() + "/Saved/13.12.2026 - The Question.odt");
        const Content c = readContent(unzipped(outcome.file, "content.xml"));

        const auto look = [&](const QString& text) {
            const Content::Paragraph* p = c.find(text);
            if (!p) qWarning() << "no paragraph" << text;
            return p ? QStringList{p->look.value("fo:color"), p->look.value("fo:font-size"),
                                   p->look.value("fo:font-weight", "normal")}
                     : QStringList();
        };
        QCOMPARE(look("The Question (13/12/2026)"), (QStringList{"#0000ff", "16pt", "bold"}));
        QCOMPARE(look("Place 0"), (QStringList{"#000000", "12pt", "bold"}));
        QCOMPARE(look("1. Place 1"), (QStringList{"#000000", "12pt", "bold"}));
        QCOMPARE(look("Card 3"), (QStringList{"#007800", "12pt", "bold"}));
        QCOMPARE(look("Card 5 (reversed) "), (QStringList{"#007800", "12pt", "bold"}));
        QCOMPARE(look("Meaning of card 5 reversed."), (QStringList{"#000000", "10pt", "normal"}));
        // A meaning with markup of its own reads as a page shows it.
        QVERIFY(c.find("Meaning of card 7. Second line"));
        QVERIFY(!c.find("Meaning of card 3.")); // a significator has no meaning
        // Headings stay on the page of what follows them; a meaning may part.
        for (const char* heading : {"The Question (13/12/2026)", "1. Place 1", "Card 3"})
            QCOMPARE(c.find(heading)->look.value("fo:keep-with-next"), QStringLiteral("always"));
        QVERIFY(c.find("Meaning of card 5 reversed.")->look.value("fo:keep-with-next") !=
                QLatin1String("always"));

        // The spread view and the three cards as JPEG pictures, embedded rather than linked.
        QCOMPARE(c.embedded.size(), 4);
        QCOMPARE(c.embedded.filter(".jpg").size(), 4);
        const QStringList members = zipMembers(outcome.file);
        const QByteArray manifest = unzipped(outcome.file, "META-INF/manifest.xml");
        for (const QString& picture : c.embedded) {
            QVERIFY2(picture.startsWith("Pictures/"), qPrintable(picture));
            QVERIFY(members.contains(picture));
            QVERIFY(manifest.contains(picture.toUtf8()));
        }
    }

    // The same reading as a page, a PDF and a Writer document: the comment, and a meaning's
    // keyword line and paragraphs, each on lines of their own (a meaning without markup keeps
    // its lines).
    void sameTextsInEveryKind_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("HTML") << int(PrintSettings::Html);
        QTest::newRow("PDF") << int(PrintSettings::Pdf);
        QTest::newRow("Writer") << int(PrintSettings::Writer);
    }
    void sameTextsInEveryKind() {
        QFETCH(int, kind);
        QTemporaryDir folder;
        layProgramFolder(folder.path(), {3, 5, 7});
        testsupport::writeLines(folder.filePath("Langs/English/Texts/7.txt"),
                                {"wands, fire, will", "", "First paragraph, line one,",
                                 "and its second line.", "", "Second paragraph."},
                                "\r\n", true);
        ReportRequest r = reading(folder.path(), {3, 5, 7}, {false, true, false}, 1);
        r.print.tcomm = "Will it rain?\r\nAsked at dawn.\r\n13/12/2026";
        SilentProgress progress;
        QStringList lines;
        if (kind == PrintSettings::Html) {
            const ReportOutcome outcome = PrintinHTMLformat(r, progress);
            QFile page(outcome.file);
            QVERIFY(page.open(QIODevice::ReadOnly));
            QTextDocument shown; // as a browser lays it out
            shown.setHtml(QString::fromUtf8(page.readAll()));
            lines = shown.toPlainText().replace(QChar::LineSeparator, u'\n').split(u'\n');
        } else if (kind == PrintSettings::Pdf) {
            if (QStandardPaths::findExecutable("pdftotext").isEmpty())
                QSKIP("pdftotext (poppler-utils) is not installed");
            const ReportOutcome outcome = PrintinPdfFormat(r, progress);
            QProcess text;
            text.start("pdftotext", {"-raw", outcome.file, "-"});
            QVERIFY(text.waitForFinished(10000));
            lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
        } else {
            const ReportOutcome outcome = ExportinOpenOf(r, *office, progress);
            for (const auto& p : readContent(unzipped(outcome.file, "content.xml")).paragraphs)
                lines << p.text.split(u'\n');
        }
        for (QString& line : lines) // a PDF's text may come with ligatures ("ﬁ")
            line = line.normalized(QString::NormalizationForm_KC).trimmed();
        for (const char* expected :
             {"Will it rain?", "Asked at dawn.", "wands, fire, will", "First paragraph, line one,",
              "and its second line.", "Second paragraph.", "Meaning of card 5 reversed."})
            QVERIFY2(lines.contains(expected), qPrintable(expected + (" in " + lines.join('|'))));
    }

    // The document is in the interface language: its default style says so, and the office
    // checks its spelling in that language.
    void documentLanguage_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("German") << "German"
                                << "de"
                                << "DE";
        QTest::newRow("Russian") << "Russian"
                                 << "ru"
                                 << "RU";
    }
    void documentLanguage() {
        QFETCH(QString, pack);
        QFETCH(QString, language);
        QFETCH(QString, country);
        ReportRequest r = smallReading();
        r.langu = pack;
        SilentProgress progress;
        const ReportOutcome outcome = ExportinOpenOf(r, *office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        QCOMPARE(defaultLanguage(outcome.file), language + u'-' + country);
    }

    // A second document goes to the office that is already running, under a name of its own.
    void officeAlreadyRunning() {
        SilentProgress progress;
        const qint64 group = office->officeProcessGroup();
        const ReportOutcome outcome = ExportinOpenOf(smallReading(), *office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        QVERIFY(outcome.file.startsWith(dir.path() + "/Saved/13.12.2026 - The Question ("));
        QCOMPARE(office->officeProcessGroup(), group);
    }

    // A document prepared ahead is the one the next export builds and shows: no other is
    // loaded, none stays hidden. Prepared in German, it is given the reading's language.
    void preparedDocumentIsUsed() {
        SilentProgress progress;
        QVERIFY(ExportinOpenOf(smallReading(), *office, progress).failure ==
                ReportOutcome::Failure::None); // the office runs
        const int before = office->openDocumentCount();
        office->prepareDocument(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(office->openDocumentCount(), before + 1);
        office->prepareDocument(QLocale(QLocale::German, QLocale::Germany)); // kept, not another
        QCOMPARE(office->openDocumentCount(), before + 1);
        const ReportOutcome outcome = ExportinOpenOf(smallReading(), *office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        QCOMPARE(office->openDocumentCount(), before + 1);
        QCOMPARE(defaultLanguage(outcome.file), QStringLiteral("en-GB"));
        QVERIFY(readContent(unzipped(outcome.file, "content.xml")).find("Card 3"));
    }

    // A prepared document the office no longer holds is replaced and the export succeeds: one
    // closed behind the program's back (here by another copy of the program that reaches the
    // same office), or lost with the office itself.
    void lostPreparedDocument_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("closed behind the program's back") << false;
        QTest::newRow("office killed") << true;
    }
    void lostPreparedDocument() {
        QFETCH(bool, killed);
        office->prepareDocument(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const qint64 group = office->officeProcessGroup();
        if (killed) {
            endOffice(*office);
            QVERIFY(groupEnds(group));
        } else {
            UnoOffice other(options("main"));
            other.createDesktop(); // closes what it finds hidden
        }
        SilentProgress progress;
        const int before = killed ? 0 : office->openDocumentCount();
        const ReportOutcome outcome = ExportinOpenOf(smallReading(), *office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        QVERIFY(readContent(unzipped(outcome.file, "content.xml")).find("Card 3"));
        QCOMPARE(office->openDocumentCount(), before + 1);
    }

    // The office of an earlier run, still holding its document, serves the next run too.
    void officeOfAnEarlierRun() {
        qint64 group = 0;
        const auto end = qScopeGuard([&] {
            if (group > 0) ::kill(-pid_t(group), SIGKILL);
        });
        SilentProgress progress;
        {
            UnoOffice earlier(options("again"));
            const ReportOutcome outcome = ExportinOpenOf(smallReading(), earlier, progress);
            group = earlier.officeProcessGroup(); // ended by the test whatever happens
            QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        } // the run ends without ending its office
        UnoOffice later(options("again"));
        QCOMPARE(ExportinOpenOf(smallReading(), later, progress).failure,
                 ReportOutcome::Failure::None);
        QCOMPARE(later.officeProcessGroup(), 0); // it started none of its own
        QVERIFY(later.openDocumentCount() >= 2);
    }

    // A picture that is not there fails the export and leaves no hidden document behind.
    void failureClosesTheDocument() {
        UnoOffice fresh(options("fresh"));
        const auto end = qScopeGuard([&] { endOffice(fresh); });
        ReportRequest r = smallReading();
        r.spp.laid[2].card = 9; // no picture in the deck, nor one left from an earlier report
        QFile::remove(dir.path() + "/Temp/2.jpg");
        SilentProgress progress;
        QCOMPARE(ExportinOpenOf(r, fresh, progress).failure, ReportOutcome::Failure::Writer);
        QCOMPARE(fresh.openDocumentCount(), 0);
    }

    void noOffice() {
        OfficeOptions o = options("none");
        o.program = "/nonexistent/soffice";
        UnoOffice missing(o);
        SilentProgress progress;
        QCOMPARE(ExportinOpenOf(smallReading(), missing, progress).failure,
                 ReportOutcome::Failure::Writer);
    }

    // An office killed in the middle fails the export at once; the next export starts a new one.
    void officeKilledMidExport() {
        SilentProgress progress;
        Sabotage killer(*office, 3, [&] { endOffice(*office); });
        QCOMPARE(ExportinOpenOf(smallReading(), killer, progress).failure,
                 ReportOutcome::Failure::Writer);
        QCOMPARE(ExportinOpenOf(smallReading(), *office, progress).failure,
                 ReportOutcome::Failure::None);
    }

    // Cancel while the office does not answer: the export ends at once instead of after the
    // call's time (30 s), as cancelled. The office, answering again, serves the next document and
    // no longer holds the one left half-built; at the end of the run it is ended.
    void cancelEndsTheCallAtOnce() {
        UnoOffice office(options("cancel"));
        const auto end = qScopeGuard([&] { endOffice(office); });
        SilentProgress progress;
        Sabotage stopper(office, 3, [&] {
            ::kill(-pid_t(office.officeProcessGroup()), SIGSTOP);
            std::thread([&] {
                QThread::msleep(300);
                progress.stop = true;
                office.cancel();
            }).detach();
        });
        QElapsedTimer took;
        took.start();
        QCOMPARE(ExportinOpenOf(smallReading(), stopper, progress).failure,
                 ReportOutcome::Failure::Cancelled);
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));

        const qint64 group = office.officeProcessGroup();
        ::kill(-pid_t(group), SIGCONT);
        SilentProgress next;
        QCOMPARE(ExportinOpenOf(smallReading(), office, next).failure,
                 ReportOutcome::Failure::None);
        QCOMPARE(office.officeProcessGroup(), group);
        QCOMPARE(office.openDocumentCount(), 1); // the document opened for the user
        office.shutDown();
        QVERIFY(groupEnds(group));
    }

    // At the next start an office a killed run left behind is ended, unless it holds a document
    // of the user's or another running copy of the program uses it.
    void officeLeftByAKilledRun() {
        const auto leave = [this](bool userDocument) {
            UnoOffice killed(options("left"));
            if (userDocument) {
                SilentProgress progress;
                ExportinOpenOf(smallReading(), killed, progress);
            } else {
                // Killed in the middle of a document.
                killed.createDesktop();
                killed.loadComponentFromURL(QUrl("private:factory/swriter"), true);
            }
            return killed.officeProcessGroup(); // the run ends without ending its office
        };

        const qint64 idle = leave(false);
        QVERIFY(idle > 0);
        UnoOffice(options("left")).endLeftOffice();
        QVERIFY(groupEnds(idle));

        const qint64 kept = leave(true);
        const auto end = qScopeGuard([&] { ::kill(-pid_t(kept), SIGKILL); });
        UnoOffice(options("left")).endLeftOffice();
        QVERIFY(!groupEnds(kept, 3000));
        ::kill(-pid_t(kept), SIGKILL);
        QVERIFY(groupEnds(kept));

        // Another copy of the program, still running, uses the office.
        const qint64 shared = leave(false);
        const auto endShared = qScopeGuard([&] { ::kill(-pid_t(shared), SIGKILL); });
        const pid_t other = fork();
        if (other == 0) {
            QLockFile mark(options("left").profileFolder + ".users/" + QString::number(::getpid()));
            mark.tryLock(0);
            ::pause();
            _exit(0);
        }
        QThread::msleep(500);
        UnoOffice(options("left")).endLeftOffice();
        ::kill(other, SIGKILL);
        ::waitpid(other, nullptr, 0);
        QVERIFY(!groupEnds(shared, 3000));
        // Once that copy has ended, the office goes at the next start.
        UnoOffice(options("left")).endLeftOffice();
        QVERIFY(groupEnds(shared));
    }

    // An office that stops answering fails the export when the call's time (3 s here) is up;
    // without that bound the test would wait until its own time limit.
    void officeHangsMidExport() {
        UnoOffice hanging(options("hanging", 3000));
        const auto end = qScopeGuard([&] { endOffice(hanging); });
        SilentProgress progress;
        Sabotage stopper(hanging, 3,
                         [&] { ::kill(-pid_t(hanging.officeProcessGroup()), SIGSTOP); });
        QCOMPARE(ExportinOpenOf(smallReading(), stopper, progress).failure,
                 ReportOutcome::Failure::Writer);
    }
};

QTEST_MAIN(TestOffice)
#include "tst_office.moc"
