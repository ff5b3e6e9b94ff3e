// A reading holds in every language: the shipped packs and spreads, a change of language without
// a restart, and readings saved in one language opened in another.
#include "FakeTable.h"
#include "ReadingForTests.h"
#include "SteppingPacer.h"
#include "core/app/LanguageChange.h"
#include "core/app/ProgramState.h"
#include "core/app/SavedReadings.h"
#include "core/app/Startup.h"
#include "core/app/TableLabels.h"
#include "core/app/TableOperations.h"
#include "core/deck/Random.h"
#include "core/lang/LangPack.h"
#include "core/spreads/Catalogue.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

namespace {

const QStringList languages{"English", "Russian", "French", "German", "Spanish"};

// The program as it starts in `language` with no settings yet, on the shipped data.
ProgramState startedIn(const QString& language, const QString& settingsFile) {
    StartupEnvironment env;
    env.folders = ProgramFolders(QStringLiteral(QUORVANE_DATA_DIR));
    env.windowSize = QSize(1280, 1024);
    env.interfaceLanguage = packLocale(language)->language();
    platform::SettingsStore store(settingsFile);
    ProgramState st;
    startProgram(st, store, env);
    return st;
}

// The name a shipped spread goes by in the language's catalogue.
QString nameIn(const QString& language, const QString& english) {
    if (language != QLatin1String("Russian")) return english;
    const QHash<QString, QString> russian{{"Seven Cards Ellipse", "Семикарточный эллипс"},
                                          {"Relationship", "Отношения"},
                                          {"Question", "Вопрос"}};
    return russian.value(english, english);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString settingsFile() const { return dir.filePath(QStringLiteral("settings.reg")); }

private slots:
    // After a change of language the program holds what it would have built starting in that
    // language: the same catalogue, texts and titles.
    void changeIsAFreshStart_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString& from : languages)
            for (const QString& to : languages)
                QTest::newRow(qPrintable(from + " to " + to)) << from << to;
    }
    void changeIsAFreshStart() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ProgramState st = startedIn(from, settingsFile());
        const ProgramState fresh = startedIn(to, settingsFile());
        changeLanguage(st, to);
        QCOMPARE(st.langu, to);
        QCOMPARE(st.spreads(), fresh.spreads());
        QCOMPARE(st.texts.langlist(), fresh.texts.langlist());
        QCOMPARE(st.CdTitle, fresh.CdTitle);
        QCOMPARE(st.helpFile, fresh.helpFile);
        // Every entry the dialog offers can be laid.
        QCOMPARE(offeredSpreads(st.spreads(), st.folders, st.langu), st.spreads());
    }

    // Every shipped spread, saved in one language, opens in every other with the same cards, under
    // the name the spread has there; the spread on the table follows a change of language.
    void readingsOpenInEveryLanguage_data() { changeIsAFreshStart_data(); }
    void readingsOpenInEveryLanguage() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ProgramState st = startedIn(from, settingsFile());
        st.DeskName = QStringLiteral("Quillmere"); // a deck whose folder the shipped data holds
        FakeTable view;
        SteppingPacer pacer;
        Random random(7);
        TableOperations ops(st, view, view, view, pacer, random);
        SavedReadings readings(st, ops, view, [] { return QStringLiteral("1.2.2025"); });

        const QStringList english =
            spreadNamesIn(QStringLiteral(QUORVANE_DATA_DIR "/Spreads/English"));
        QVERIFY(english.size() >= 11);
        QHash<QString, QList<int>> laid;
        for (const QString& spread : english) {
            const QString name = nameIn(from, spread);
            QVERIFY2(st.spreads().contains(name), qPrintable(name));
            view.spreadAnswers.push_back({true, name});
            ops.enterByHand();
            QList<int> cards;
            for (int i = 0; i < readingOf(st).spp.count(); ++i) {
                const int card = (i * 7 + 3) % 78;
                QVERIFY(ops.layCard(i, card, i % 2 == 1));
                cards << card;
            }
            laid.insert(spread, cards);
            view.fileAnswers.push_back(dir.filePath(from + '-' + spread + ".reading"));
            readings.save();
        }
        QVERIFY2(view.messages.isEmpty(), qPrintable(view.messages.join('|')));

        // The last reading stays on the table while the language changes.
        const QString last = english.last();
        changeLanguage(st, to);
        QCOMPARE(readingOf(st).sprName, nameIn(to, last));
        QCOMPARE(tableLabels(st).spread, GiveSpreadName(st.texts, nameIn(to, last)));

        for (const QString& spread : english) {
            QVERIFY2(readings.openReading(dir.filePath(from + '-' + spread + ".reading")),
                     qPrintable(spread + ": " + view.messages.join('|')));
            QCOMPARE(readingOf(st).sprName, nameIn(to, spread));
            const QList<int>& cards = laid[spread];
            QCOMPARE(readingOf(st).spp.count(), cards.size());
            for (int i = 0; i < cards.size(); ++i) {
                QCOMPARE(readingOf(st).spp.laid[i].card, cards[i]);
                QCOMPARE(readingOf(st).spp.laid[i].reversed, i % 2 == 1);
            }
        }
        QVERIFY(view.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
