// Reports at work, in the real window (offscreen or on a display):
//   - the report pictures and page of a 79-position reading beside plain libjpeg decoding of the
//     same 79 pictures,
//   - the HTML page, the PDF and the Writer document of a 10-card Celtic Cross with every option
//     on, each from OK in the print settings to the report made; the Writer document with the
//     office not yet running (cold), beside the time the same office takes to start and convert a
//     one-line text file to a Writer document; with the office running and its document prepared
//     while the print settings were open (as a user meets it), and with the office running but
//     no document prepared; for the last two the time each call to the office takes,
//   - the size of each report and of its pictures,
//   - the longest time the window did not handle events while each report was made.
//   bench_reports <deck folder> [language] [folder to keep the reports in]
// The deck folder holds 0.jpg .. 77.jpg (a generated deck or scans). The Writer export needs
// LibreOffice; it runs without windows here.
#include "BenchSupport.h"
#include "Median.h"
#include "PlainJpeg.h"
#include "core/app/PrintCommand.h"
#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "core/output/HtmlReport.h"
#include "core/output/ReportFolder.h"
#include "core/output/ReportImages.h"
#include "platform/ShellOpener.h"
#include "platform/office/OfficeBridge.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/output/PrintFrm.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace {

using bench::median;

// The plain way: libjpeg straight into a buffer.
bool decodePlain(const QString& jpeg) {
    QFile in(jpeg);
    if (!in.open(QIODevice::ReadOnly)) return false;
    std::vector<unsigned char> pixels;
    unsigned width = 0, height = 0;
    return bench::decodeJpegPlain(in.readAll(), pixels, width, height);
}

// The office's own conversion of a one-line text file to a Writer document, started afresh on
// the profile given: how long the office takes to start, load and store.
double officeConvertMs(const QString& profile, const QString& work) {
    QDir().mkpath(work);
    QFile text(work + "/one.txt");
    if (!text.open(QIODevice::WriteOnly)) return -1;
    text.write("One line.\n");
    text.close();
    QElapsedTimer t;
    t.start();
    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start("soffice", {"--headless", "--norestore", "--nologo", "--nodefault",
                              "-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(),
                              "--convert-to", "odt", "--outdir", work, work + "/one.txt"});
    if (!convert.waitForFinished(120000) || !QFileInfo::exists(work + "/one.odt")) return -1;
    return t.nsecsElapsed() / 1e6;
}

// The processor time of the whole program so far, in milliseconds.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

qint64 folderBytes(const QString& folder) {
    qint64 all = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        all += f.size();
    return all;
}

// The program's office, timing every call made to it; the document prepared ahead can be left out.
class TimedOffice final : public platform::office::OfficeBridge {
public:
    explicit TimedOffice(std::shared_ptr<OfficeBridge> office) : office_(std::move(office)) {}

    std::atomic_bool preparing = true; // whether documents are prepared ahead
    std::atomic_int preparationsStarted = 0;
    std::atomic_int preparationsRunning = 0;

    // Milliseconds and number of calls per call name, since the last reset.
    std::map<std::string, std::pair<double, int>> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void resetCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    void createDesktop() override {
        timed("createDesktop", [&] { office_->createDesktop(); });
    }
    void loadComponentFromURL(const QUrl& url, bool hidden) override {
        timed("loadComponentFromURL", [&] { office_->loadComponentFromURL(url, hidden); });
    }
    void prepareDocument(const QLocale& language) override {
        ++preparationsStarted;
        ++preparationsRunning;
        try {
            if (preparing) office_->prepareDocument(language);
        } catch (...) {
            --preparationsRunning;
            throw;
        }
        --preparationsRunning;
    }
    void createBitmapTable() override {
        timed("createBitmapTable", [&] { office_->createBitmapTable(); });
    }
    void setDocumentLanguage(const QLocale& l) override {
        timed("setDocumentLanguage", [&] { office_->setDocumentLanguage(l); });
    }
    void getText() override {
        timed("getText", [&] { office_->getText(); });
    }
    void appendTextPortion(const QString& t, const QVariantMap& p) override {
        timed("appendTextPortion", [&] { office_->appendTextPortion(t, p); });
    }
    void createGraphicObject() override {
        timed("createGraphicObject", [&] { office_->createGraphicObject(); });
    }
    void insertByName(const QString& n, const QUrl& p) override {
        timed("insertByName", [&] { office_->insertByName(n, p); });
    }
    void setGraphicProperties(const QVariantMap& p) override {
        timed("setGraphicProperties", [&] { office_->setGraphicProperties(p); });
    }
    void setGraphicFromTable(const QString& n) override {
        timed("setGraphicFromTable", [&] { office_->setGraphicFromTable(n); });
    }
    void appendTextContent() override {
        timed("appendTextContent", [&] { office_->appendTextContent(); });
    }
    void removeByName(const QString& n) override {
        timed("removeByName", [&] { office_->removeByName(n); });
    }
    void storeAsURL(const QUrl& u) override {
        timed("storeAsURL", [&] { office_->storeAsURL(u); });
    }
    void showDocument() override {
        timed("showDocument", [&] { office_->showDocument(); });
    }
    void closeDocument() noexcept override { office_->closeDocument(); }
    void release() noexcept override { office_->release(); }
    void cancel() noexcept override { office_->cancel(); }
    void shutDown() noexcept override { office_->shutDown(); }
    void endLeftOffice() noexcept override { office_->endLeftOffice(); }

private:
    template <class Call> void timed(const char* name, Call&& call) {
        QElapsedTimer t;
        t.start();
        const auto count = qScopeGuard([&] {
            std::lock_guard lock(mutex_);
            auto& [ms, n] = calls_[name];
            ms += t.nsecsElapsed() / 1e6;
            ++n;
        });
        call();
    }

    std::shared_ptr<OfficeBridge> office_;
    std::mutex mutex_;
    std::map<std::string, std::pair<double, int>> calls_;
};

struct Quiet : core::ReportProgress {
    void step(core::ReportStep) override {}
};

struct NoShell : platform::ShellOpener {
    QStringList opened;
    bool openFile(const QString& path) override {
        opened << path;
        return true;
    }
    bool openUrl(const QString&) override { return true; }
    void askHandlerFor(const QString&, QObject*, std::function<void(bool)> answer) override {
        answer(true);
    }
};

void layReading(ui::TForm1& w, const QString& spread, const std::vector<int>& cards) {
    auto& st = w.state();
    w.operations().startInput(spread);
    for (int i = 0; i < st.reading().spp.count(); ++i)
        w.operations().layCard(i, cards[size_t(i) % cards.size()], i % 3 == 1);
}

// Print with every option on through the real dialog; the time from OK to the report made, and
// the longest pause in the window's events meanwhile. `beforeOk` runs while the dialog is open,
// its choices made.
struct Printed {
    double ms = 0;
    qint64 longestPause = 0;
};

Printed print(ui::TForm1& w, int kind, const std::function<void()>& beforeOk = {}) {
    QElapsedTimer sinceOk;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ui::TForm18*>(QApplication::activeModalWidget());
        if (!d) return;
        (kind == 0 ? d->htmlButton : kind == 1 ? d->writerButton : d->pdfButton)->setChecked(true);
        d->CheckBox1->setChecked(true);
        d->picturesButton->setChecked(true);
        d->CheckBox2->setChecked(true);
        d->CheckBox3->setChecked(true);
        if (beforeOk) beforeOk();
        sinceOk.start();
        d->Button1->click();
    });
    Printed p;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { p.longestPause = std::max(p.longestPause, sinceTick.restart()); });
    ticks.start(10);
    w.printing().print();
    p.ms = sinceOk.nsecsElapsed() / 1e6;
    p.longestPause = std::max(p.longestPause, sinceTick.elapsed());
    return p;
}

void keep(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::copy(from, to);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each result as soon as it is known
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_reports <deck folder> [language] [keep folder]\n");
        return 2;
    }
    const QString deck = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("English");
    const QString keepIn =
        argc > 3 ? QDir(QString::fromLocal8Bit(argv[3])).absolutePath() : QString();
    const QString bin = QCoreApplication::applicationDirPath() + "/../bin";
    // The shipped spreads of every language (the Celtic Cross among them), and one of 79.
    const bench::BenchFolder dir(deck, "\"cutdeck\"=\"no\"\n", language);
    for (const QString& entry : QDir(bin + "/Spreads").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::link(bin + "/Spreads/" + entry, dir.path() + "/Spreads/" + entry);
    bench::writeSpread(dir.spread("All79"), 79, 10);

    auto shell = std::make_shared<NoShell>();
    std::shared_ptr<TimedOffice> office;
    ui::TForm1::Options options;
    options.tarotDir = dir.path();
    options.settingsFile = dir.settings();
    options.opener = shell;
    const QString officeProfile = QCoreApplication::applicationDirPath() + "/office-profile";
    options.office = [&] {
        platform::office::OfficeOptions o;
        o.profileFolder = officeProfile;
        o.headless = true;
#ifdef QUORVANE_OFFICE_MODULE
        o.moduleFile = QStringLiteral(QUORVANE_OFFICE_MODULE);
#endif
        office = std::make_shared<TimedOffice>(platform::office::makeOfficeBridge(o));
        return office;
    };
    ui::TForm1 w(options);
    w.show();
    bench::wait(200);
    auto& st = w.state();

    // 1. The pictures and the page of a 79-position reading beside the plain way, alternating,
    //    five runs each.
    std::vector<int> all(78);
    for (int i = 0; i < 78; ++i)
        all[size_t(i)] = i;
    layReading(w, "All79", all);
    core::ReportRequest request = core::reportRequest(st);
    request.print.printview = request.print.printbigcards = request.print.printexpl = true;
    std::vector<double> ours, plain, oursCpu, plainCpu;
    for (int run = 0; run < 5; ++run) {
        const auto folder = core::ReportFolder::create(dir.filePath("Temp"));
        request.scratch = folder->path();
        QElapsedTimer t;
        t.start();
        double cpu = cpuMs();
        // As the program does: the table's own pictures serve the view.
        request.shownPictures.clear();
        for (int i = 0; i < st.reading().spp.count(); ++i)
            request.shownPictures << w.screen().ScrollBox1->shownPicture(i);
        Quiet quiet;
        core::PrintinHTMLformat(request, quiet);
        ours.push_back(t.nsecsElapsed() / 1e6);
        oursCpu.push_back(cpuMs() - cpu);
        t.restart();
        cpu = cpuMs();
        for (int i = 0; i < st.reading().spp.count(); ++i)
            decodePlain(st.folders.cardPicture("Bench", st.reading().spp.laid[i].card));
        plain.push_back(t.nsecsElapsed() / 1e6);
        plainCpu.push_back(cpuMs() - cpu);
    }
    std::printf("report pictures and page, 79 positions: median %.0f ms; plain libjpeg decoding "
                "of the same pictures: median %.0f ms; ratio %.2f (processor time %.0f ms beside "
                "%.0f ms)\n",
                median(ours), median(plain), median(ours) / median(plain), median(oursCpu),
                median(plainCpu));

    // 2. The three reports of a 10-card Celtic Cross with every option on.
    layReading(w, "Celtic Cross", {0, 17, 36, 52, 8, 75, 19, 13, 44, 61});
    st.print.tcomm =
        QStringLiteral("Will the new house bring us luck? <asked on a rainy day> & more");
    const QString prefix = keepIn.isEmpty() ? QString() : keepIn + u'/' + language.toLower();
    const Printed html = print(w, 0);
    std::printf("HTML page: %.0f ms, longest pause of the window %lld ms\n", html.ms,
                html.longestPause);
    if (!shell->opened.isEmpty()) {
        const QString page = QFileInfo(shell->opened.last()).absolutePath();
        std::printf("  the page and its pictures: %.2f MB\n", folderBytes(page) / 1e6);
        if (!prefix.isEmpty()) {
            QDir().mkpath(prefix + "-html");
            for (const QString& f : QDir(page).entryList(QDir::Files))
                keep(page + u'/' + f, prefix + "-html/" + f);
        }
    }
    const Printed pdf = print(w, 2);
    std::printf("PDF: %.0f ms, longest pause of the window %lld ms\n", pdf.ms, pdf.longestPause);
    if (shell->opened.size() > 1) {
        std::printf("  the PDF: %.2f MB\n", QFileInfo(shell->opened.last()).size() / 1e6);
        if (!prefix.isEmpty()) keep(shell->opened.last(), prefix + ".pdf");
    }

    // The office on its own first (its profile made beforehand), then the program's documents
    // on the same profile.
    const QString work = dir.filePath("Convert");
    officeConvertMs(officeProfile, work);
    std::vector<double> converts;
    for (int run = 0; run < 3; ++run)
        converts.push_back(officeConvertMs(officeProfile, work));
    const double convert = median(converts);
    const Printed cold = print(w, 1);
    std::printf("Writer document, office not running: %.0f ms (the office's own start and "
                "conversion of a one-line text: median %.0f ms; ratio %.2f), longest pause of the "
                "window %lld ms\n",
                cold.ms, convert, cold.ms / convert, cold.longestPause);

    // With the office running: three documents as a user meets them, the print settings open long
    // enough for the document to be prepared, then three with no document prepared.
    constexpr int Runs = 3;
    const auto officeRuns = [&](bool prepared) {
        std::vector<double> ms;
        qint64 longestPause = 0;
        if (office) office->resetCalls();
        for (int run = 0; run < Runs; ++run) {
            bench::wait(1000); // the document prepared after the last one is ready by now
            const int before = office ? int(office->preparationsStarted) : 0;
            const Printed p = print(w, 1, [&] {
                if (!office) return;
                if (prepared)
                    bench::waitUntil([&] {
                        return office->preparationsStarted > before &&
                               office->preparationsRunning == 0;
                    });
                // The last prepared document is used now; none is prepared after it.
                if (prepared && run == Runs - 1) office->preparing = false;
            });
            ms.push_back(p.ms);
            longestPause = std::max(longestPause, p.longestPause);
        }
        std::printf("Writer document, office running, %s: median %.0f ms (%.0f-%.0f), longest "
                    "pause of the window %lld ms\n",
                    prepared ? "its document prepared while the print settings were open"
                             : "no document prepared",
                    median(ms), *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), longestPause);
        if (!office) return;
        double all = 0;
        QStringList each;
        for (const auto& [name, time] : office->calls()) {
            all += time.first;
            each << QStringLiteral("%1 %2x %3")
                        .arg(QString::fromStdString(name))
                        .arg(time.second / Runs)
                        .arg(time.first / Runs, 0, 'f', 1);
        }
        std::printf("  calls to the office per document: %.0f ms (%s)\n", all / Runs,
                    qPrintable(each.join(QStringLiteral(", "))));
    };
    officeRuns(true);
    officeRuns(false);
    const QStringList documents =
        QDir(dir.filePath("Saved")).entryList({"*.odt"}, QDir::Files, QDir::Time);
    if (!documents.isEmpty()) {
        std::printf("  the Writer document: %.2f MB\n",
                    QFileInfo(dir.filePath("Saved/" + documents.first())).size() / 1e6);
        if (!prefix.isEmpty()) keep(dir.filePath("Saved/" + documents.first()), prefix + ".odt");
    }
    if (documents.size() < 1 + 2 * Runs)
        std::printf("the Writer document failed: is LibreOffice installed?\n");
    if (office) office->shutDown();
    w.close();
    return 0;
}
