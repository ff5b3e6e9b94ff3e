// Checks of the data that ships beside the program: a broken pack or spread shows up here.
#include "core/lang/InterfaceTexts.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/TSpreadParser.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QStringDecoder>
#include <QtTest>

#include <optional>

class TestData : public QObject {
    Q_OBJECT

    const QString data = QStringLiteral(QUORVANE_DATA_DIR);
    const QStringList languages{"English", "Russian", "French", "German", "Spanish"};

private slots:
    void languagePacks() {
        for (const QString& language : languages) {
            const auto list = core::readTextLines(data + "/Langs/" + language + "/List.lng",
                                                  core::TextLimit::LanguageFile);
            QVERIFY2(list && list->size() >= 149, qPrintable(language));
            for (int i = 139; i <= 145; ++i)
                QVERIFY2(!list->at(i).trimmed().isEmpty(), qPrintable(language));
            const auto cards = core::readTextLines(data + "/Langs/" + language + "/Cards.lng",
                                                   core::TextLimit::LanguageFile);
            QVERIFY2(cards, qPrintable(language));
            QStringList titles = *cards;
            titles.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
            QVERIFY2(titles.size() == 96 && cards->size() == 96, qPrintable(language));
        }
    }

    // Every pack holds the meaning of every card upright and reversed, as UTF-8 text, and no
    // pack's text is a copy of another pack's.
    void meaningTextsOfEveryPack_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void meaningTextsOfEveryPack() {
        QFETCH(QString, language);
        for (int n = 0; n < 78; ++n)
            for (const char* ending : {".txt", "r.txt"}) {
                const QString name = QString::number(n) + QLatin1String(ending);
                QFile file(data + "/Langs/" + language + "/Texts/" + name);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                QVERIFY2(file.size() <= core::TextLimit::MeaningText, qPrintable(file.fileName()));
                const QByteArray bytes = file.readAll();
                QStringDecoder utf8(QStringDecoder::Utf8);
                const QString text = utf8.decode(bytes);
                QVERIFY2(!utf8.hasError(), qPrintable(file.fileName()));
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(file.fileName()));
                for (const QString& other : languages) {
                    if (other == language) continue;
                    QFile theirs(data + "/Langs/" + other + "/Texts/" + name);
                    if (theirs.open(QIODevice::ReadOnly))
                        QVERIFY2(theirs.readAll() != bytes, qPrintable(file.fileName()));
                }
            }
    }

    void everySpreadParses() {
        QDirIterator it(data + "/Spreads", {"*.spread"}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            core::TSpreadParser spp;
            spp.ResetParser();
            const auto lines = core::readTextLines(path, core::TextLimit::SpreadFile);
            QVERIFY2(lines && spp.readLines(*lines), qPrintable(path));
            QVERIFY2(spp.CdCount > 0, qPrintable(path));
            for (int i = 0; i < spp.CdCount; ++i) // significators first
                QVERIFY2(spp.CdSign[i] == (i < spp.CdCountSign), qPrintable(path));
            ++files;
        }
        QVERIFY(files > 0);
    }

    // Each language lays out the same spreads as English, under its own file names where the name
    // is shown as it is: same positions, same significators, every position explained.
    void everyLanguageHasTheEnglishSpreads() {
        const QHash<QString, QHash<QString, QString>> ownNames{
            {"Russian",
             {{"Seven Cards Ellipse", "Семикарточный эллипс"},
              {"Relationship", "Отношения"},
              {"Question", "Вопрос"},
              {"7 chakras", "7 чакр"},
              {"Celtic Cross", "Кельтский крест"},
              {"Horseshoe", "Подкова"},
              {"Past Present Future", "Прошлое, настоящее, будущее"}}},
            {"French",
             {{"Celtic Cross", "Croix celtique"},
              {"Horseshoe", "Fer à cheval"},
              {"Past Present Future", "Passé, présent, futur"}}},
            {"German",
             {{"7 chakras", "7 Chakren"},
              {"Celtic Cross", "Keltisches Kreuz"},
              {"Horseshoe", "Hufeisen"},
              {"Past Present Future", "Vergangenheit, Gegenwart, Zukunft"}}},
            {"Spanish",
             {{"Celtic Cross", "Cruz celta"},
              {"Horseshoe", "Herradura"},
              {"Past Present Future", "Pasado, presente y futuro"}}}};
        const QStringList english = core::spreadNamesIn(data + "/Spreads/English");
        QVERIFY(english.contains("Celtic Cross"));
        for (const QString& language : languages) {
            QStringList expected;
            for (const QString& name : english) {
                const QString own = ownNames.value(language).value(name, name);
                expected << own;
                const QString where = language + '/' + own;
                const auto ours = readSpread(data + "/Spreads/" + where + ".spread");
                const auto theirs = readSpread(data + "/Spreads/English/" + name + ".spread");
                QVERIFY2(ours && theirs, qPrintable(where));
                QVERIFY2(ours->CdCount == theirs->CdCount, qPrintable(where));
                for (int i = 0; i < ours->CdCount; ++i) {
                    QVERIFY2(ours->CdPosX[i] == theirs->CdPosX[i] &&
                                 ours->CdPosY[i] == theirs->CdPosY[i] &&
                                 ours->CdSign[i] == theirs->CdSign[i],
                             qPrintable(where));
                    QVERIFY2(!ours->CdExplain[i].trimmed().isEmpty(), qPrintable(where));
                }
            }
            QStringList found = core::spreadNamesIn(data + "/Spreads/" + language);
            found.sort();
            expected.sort();
            QCOMPARE(found, expected);
        }
    }

    // The catalogue each language shows, as the program builds it from the shipped folders: every
    // spread once, read from the language's own folder, and no English name where the language
    // has a word of its own.
    void cataloguesInTheirLanguage() {
        const QHash<QString, QStringList> sameWordAsEnglish{{"French", {"Question", "7 chakras"}},
                                                            {"Spanish", {"7 chakras"}}};
        const QStringList englishNames = displayNames("English");
        for (const QString& language : languages) {
            const QStringList catalogue =
                core::buildCatalogue(core::ProgramFolders(data), language);
            const QString ownFolder = data + "/Spreads/" + language + '/';
            for (const QString& name : catalogue)
                QVERIFY2(
                    core::ProgramFolders(data).spreadFile(language, name).startsWith(ownFolder),
                    qPrintable(language + ": " + name));
            QStringList names = displayNames(language);
            QVERIFY2(names.removeDuplicates() == 0, qPrintable(language));
            if (language == "English") continue;
            for (const QString& name : names)
                QVERIFY2(!englishNames.contains(name) ||
                             sameWordAsEnglish.value(language).contains(name),
                         qPrintable(language + ": " + name));
        }
    }

    // The 79-card deck brings its own meaning of every card, upright and reversed.
    void quillmereMeaningsForEveryCard() {
        for (int n = 0; n <= 78; ++n)
            for (const char* ending : {".txt", "r.txt"}) {
                const QString path = data + "/Pics/Quillmere/" + QString::number(n) + ending;
                const auto lines = core::readTextLines(path, core::TextLimit::SpreadFile);
                QVERIFY2(lines && !lines->join("").trimmed().isEmpty(), qPrintable(path));
            }
    }

private:
    static std::optional<core::TSpreadParser> readSpread(const QString& path) {
        core::TSpreadParser spp;
        spp.ResetParser();
        const auto lines = core::readTextLines(path, core::TextLimit::SpreadFile);
        if (!lines || !spp.readLines(*lines)) return std::nullopt;
        return spp;
    }

    // The names the spread list shows in a language, in its order.
    QStringList displayNames(const QString& language) const {
        const core::InterfaceTexts texts(
            core::readTextLines(data + "/Langs/" + language + "/List.lng",
                                core::TextLimit::LanguageFile)
                .value_or(QStringList()));
        QStringList names;
        for (const QString& name : core::buildCatalogue(core::ProgramFolders(data), language))
            names << core::GiveSpreadName(texts, name);
        return names;
    }
};

QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
