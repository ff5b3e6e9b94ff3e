// Checks of the data that ships beside the program: a broken pack or spread shows up here.
#include "core/spreads/TSpreadParser.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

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

    void englishMeaningsForEveryCard() {
        for (int n = 0; n < 78; ++n)
            for (const char* ending : {".txt", "r.txt"}) {
                const QString path = data + "/Langs/English/Texts/" + QString::number(n) + ending;
                const auto lines = core::readTextLines(path, core::TextLimit::MeaningText);
                QVERIFY2(lines && lines->size() >= 3, qPrintable(path));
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

    void everyLanguageHasItsBuiltIns() {
        const QStringList english{"Seven Cards Ellipse",   "Relationship", "Question",
                                  "Round Table",           "Single Card",  "Monthly",
                                  "Financial Bottom Line", "7 chakras"};
        const QStringList russian{"Семикарточный эллипс",  "Отношения",   "Вопрос",
                                  "Round Table",           "Single Card", "Monthly",
                                  "Financial Bottom Line", "7 chakras"};
        for (const QString& language : languages) {
            for (const QString& name : language == "Russian" ? russian : english) {
                const QString path = data + "/Spreads/" + language + "/" + name + ".spread";
                QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
