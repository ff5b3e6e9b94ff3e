// Checks of the data that ships beside the program: a broken pack or spread shows up here.
#include "core/lang/InterfaceTexts.h"
#include "core/lang/Mnemonics.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/Spread.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"
#include "ui/app/MainMenu.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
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
            for (int i : {139, 140, 141, 142, 143, 144, 145, 184, 185, 186, 187})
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

    // A meaning text opens with its keywords, and every pack translates the English keyword line
    // whole: as many keywords as English, none dropped, none added.
    void keywordLinesFollowEnglish() {
        QStringList uneven;
        for (int n = 0; n < 78; ++n)
            for (const char* ending : {".txt", "r.txt"}) {
                const QString name = QString::number(n) + QLatin1String(ending);
                const auto keywords = [&](const QString& language) {
                    return readText(data + "/Langs/" + language + "/Texts/" + name)
                        .section('\n', 0, 0)
                        .split(QLatin1String(", "))
                        .size();
                };
                const qsizetype english = keywords("English");
                for (const QString& language : languages)
                    if (keywords(language) != english) uneven << language + '/' + name;
            }
        QVERIFY2(uneven.isEmpty(), qPrintable(uneven.join(", ")));
    }

    void everySpreadParses() {
        QDirIterator it(data + "/Spreads", {"*.spread"}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            core::Spread spp;
            spp.clear();
            const auto lines = core::readTextLines(path, core::TextLimit::SpreadFile);
            QVERIFY2(lines && spp.readLines(*lines), qPrintable(path));
            QVERIFY2(spp.count() > 0, qPrintable(path));
            for (int i = 0; i < spp.count(); ++i) // significators first
                QVERIFY2(spp.positions[i].significator == (i < spp.significators()),
                         qPrintable(path));
            ++files;
        }
        QVERIFY(files > 0);
    }

    // Each language lays out the same spreads as English under the same file names (the Russian
    // folder keeps three built-ins under Russian names): same positions, same significators,
    // every position explained.
    void everyLanguageHasTheEnglishSpreads() {
        const QHash<QString, QHash<QString, QString>> ownNames{
            {"Russian",
             {{"Seven Cards Ellipse", "Семикарточный эллипс"},
              {"Relationship", "Отношения"},
              {"Question", "Вопрос"}}}};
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
                QVERIFY2(ours->count() == theirs->count(), qPrintable(where));
                for (int i = 0; i < ours->count(); ++i) {
                    QVERIFY2(ours->positions[i].x == theirs->positions[i].x &&
                                 ours->positions[i].y == theirs->positions[i].y &&
                                 ours->positions[i].significator ==
                                     theirs->positions[i].significator,
                             qPrintable(where));
                    QVERIFY2(!ours->positions[i].explanation.trimmed().isEmpty(),
                             qPrintable(where));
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

    // Every caption of the menus has an Alt letter, and no two captions of the same menu (or of
    // the menu bar) share one, in every pack.
    void menuLettersUniqueInEachMenu() {
        QStringList faults;
        for (const QString& language : languages) {
            const auto list = core::readTextLines(data + "/Langs/" + language + "/List.lng",
                                                  core::TextLimit::LanguageFile);
            QVERIFY2(list, qPrintable(language));
            for (const auto& group : ui::MainMenu::captionGroups()) {
                QHash<QChar, QString> taken;
                for (const core::Text id : group) {
                    const QString caption = list->value(int(id)).trimmed();
                    const QChar letter = core::mnemonicLetter(caption);
                    if (letter.isNull())
                        faults << language + ": no letter in \"" + caption + '"';
                    else if (taken.contains(letter))
                        faults << language + ": \"" + caption + "\" and \"" + taken[letter] +
                                      "\" share " + letter;
                    else
                        taken.insert(letter, caption);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every menu path in the help ("Readings › Save" and the like) is made of captions of the same
    // pack (as the menu shows them, without the "&" of the Alt letter), so the help never sends a
    // reader to an item its menus do not show.
    void helpMenuPathsAreCaptions() {
        static const QRegularExpression menuSpan(
            QStringLiteral("<span class=\"menu\">(.*?)</span>"),
            QRegularExpression::DotMatchesEverythingOption);
        QStringList strangers;
        for (const QString& language : languages) {
            QSet<QString> captions;
            for (const QString& line :
                 readText(data + "/Langs/" + language + "/List.lng").split('\n'))
                captions << core::withoutMnemonic(line.simplified());
            const QDir help(data + "/help/" + language);
            const QStringList pages = help.entryList({"*.html"}, QDir::Files);
            QVERIFY2(!pages.isEmpty(), qPrintable(language));
            int paths = 0;
            for (const QString& page : pages)
                for (const QRegularExpressionMatch& path :
                     menuSpan.globalMatch(readText(help.filePath(page)))) {
                    ++paths;
                    for (const QString& segment : path.captured(1).split(u'›')) {
                        const QString caption = plainText(segment);
                        if (!captions.contains(caption))
                            strangers << language + '/' + page + ": \"" + caption + '"';
                    }
                }
            QVERIFY2(paths > 0, qPrintable(language));
        }
        QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join('\n')));
    }

    // Terms a pack has settled on stay settled. Each row names what a pack no longer writes, either
    // in its meaning texts or in every file of the pack (interface texts, card titles, spreads and
    // help as well).
    void settledTerms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("everywhere");
        const struct {
            const char* language;
            const char* term;
            bool everywhere;
        } rows[] = {
            // French: court cards are "figures"; reversed meanings say "renversé", and
            // "À l’endroit" / "À l’envers" are only the interface's pair; one apostrophe, ’.
            {"French", "carte de cour", true},
            {"French", "cartes de cour", true},
            {"French", "l’envers", false},
            {"French", "inversé", true},
            {"French", "Inversé", true},
            {"French", "Dans cette position", false},
            {"French", "vous réalisez que", true},
            {"French", "'", true},
            // German: a reversed court card's text never opens with "Umgekehrt", which reads as
            // "conversely".
            {"German", "Umgekehrt zeigt", false},
            {"German", "Umgekehrt warnt", false},
            {"German", "Umgekehrt weist", false},
            {"German", "In dieser Lage", false},
            // Spanish: reversed texts do not all open on the same formula; court cards are
            // "figuras"; cards are drawn with "sacar".
            {"Spanish", "Invertida, esta carta", false},
            {"Spanish", "Invertido, este arcano", false},
            {"Spanish", "Este arcano invertido", false},
            {"Spanish", "En posición invertida", false},
            {"Spanish", "figura de la corte", true},
            {"Spanish", "Elija la primera carta", true},
            // Russian: no formula opening for the reversed court cards, "вытягивать" for
            // drawing, and the card titles in sentence case.
            {"Russian", "Перевёрнутая, эта придворная карта", false},
            {"Russian", "В этом положении", false},
            {"Russian", "амедлитесь", false}, // "(з)амедлитесь", a calque of "slow down"
            {"Russian", "Выкладывать карты", true},
            {"Russian", "Верховная Жрица", true},
            // English: British spelling throughout.
            {"English", "color", true},
            {"English", "toward ", false},
        };
        for (const auto& row : rows)
            QTest::newRow(
                qPrintable(QString::fromUtf8(row.language) + ": " + QString::fromUtf8(row.term)))
                << QString::fromUtf8(row.language) << QString::fromUtf8(row.term) << row.everywhere;
    }
    void settledTerms() {
        QFETCH(QString, language);
        QFETCH(QString, term);
        QFETCH(bool, everywhere);
        QStringList files;
        for (const QFileInfo& file :
             QDir(data + "/Langs/" + language + "/Texts").entryInfoList({"*.txt"}, QDir::Files))
            files << file.filePath();
        QCOMPARE(files.size(), 156);
        if (everywhere) {
            files << data + "/Langs/" + language + "/List.lng"
                  << data + "/Langs/" + language + "/Cards.lng";
            for (const char* folder : {"/Spreads/", "/help/"})
                for (const QFileInfo& file :
                     QDir(data + folder + language).entryInfoList(QDir::Files))
                    files << file.filePath();
        }
        QStringList found;
        for (const QString& path : files) {
            const QString text = readText(path);
            const qsizetype at = text.indexOf(term);
            if (at >= 0)
                found << QFileInfo(path).fileName() + ": ..." +
                             text.mid(qMax(0, at - 30), term.size() + 60).simplified() + "...";
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    static QString readText(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The text a reader sees of a piece of HTML: no tags, entities written out, blanks folded.
    static QString plainText(QString html) {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        html.remove(tag);
        html.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        return html.simplified();
    }

    static std::optional<core::Spread> readSpread(const QString& path) {
        core::Spread spp;
        spp.clear();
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
