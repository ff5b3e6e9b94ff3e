// Reports at work, in the real window (offscreen or on a display):
//   - the report pictures of a 79-position reading beside plain libjpeg decoding and BMP writing
//     of the same 79 pictures,
//   - the HTML page, the PDF and the Writer document of a 10-card Celtic Cross with every option
//     on, each from OK in the print settings to the report made; the Writer document with the
//     office not yet running (cold) and already running (warm),
//   - the longest time the window did not handle events while each report was made.
//   bench_reports <deck folder> [language] [folder to keep the reports in]
// The deck folder holds 0.jpg .. 77.jpg (a generated deck or scans). The Writer export needs
// LibreOffice; it runs without windows here.
#include "BenchSupport.h"
#include "core/app/PrintCommand.h"
#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "core/output/ReportImages.h"
#include "platform/ShellOpener.h"
#include "platform/office/OfficeBridge.h"
#include "ui/app/TableFrm.h"
#include "ui/output/PrintFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The plain way: libjpeg straight into a buffer, then the BMP file written from it.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

bool decodeAndWriteBmp(const QString& jpeg, const QString& bmp) {
    QFile in(jpeg);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = in.readAll();
    jpeg_decompress_struct cinfo{};
    JpegError error{};
    cinfo.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1);
    };
    std::vector<unsigned char> file;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    const unsigned w = cinfo.output_width, h = cinfo.output_height;
    const unsigned stride = (w * 3 + 3) & ~3u;
    file.assign(54 + size_t(stride) * h, 0);
    auto put = [&](size_t at, unsigned v, int n) {
        for (int i = 0; i < n; ++i)
            file[at + i] = (v >> (8 * i)) & 0xFF;
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, unsigned(file.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, w, 4);
    put(22, h, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, stride * h, 4);
    while (cinfo.output_scanline < h) {
        unsigned char* row = file.data() + 54 + size_t(stride) * (h - 1 - cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    QFile out(bmp);
    return out.open(QIODevice::WriteOnly) && out.write(reinterpret_cast<const char*>(file.data()),
                                                       qint64(file.size())) == qint64(file.size());
}

struct NoShell : platform::ShellOpener {
    QStringList opened;
    bool openFile(const QString& path) override {
        opened << path;
        return true;
    }
    bool openUrl(const QString&) override { return true; }
    void askHandlerFor(const QString&, QObject*, std::function<void(bool)> answer) override {
        answer(false);
    }
};

void layReading(ui::TForm1& w, const QString& spread, const std::vector<int>& cards) {
    auto& st = w.state();
    w.operations().startInput(spread);
    for (int i = 0; i < st.spp.CdCount; ++i)
        w.operations().layCard(i, cards[size_t(i) % cards.size()], i % 3 == 1);
}

// Print with every option on through the real dialog; the time from OK to the report made, and
// the longest pause in the window's events meanwhile.
struct Printed {
    double ms = 0;
    qint64 longestPause = 0;
};

Printed print(ui::TForm1& w, int kind) {
    QElapsedTimer sinceOk;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ui::TForm18*>(QApplication::activeModalWidget());
        if (!d) return;
        (kind == 0 ? d->htmlButton : kind == 1 ? d->writerButton : d->pdfButton)->setChecked(true);
        d->CheckBox1->setChecked(true);
        d->picturesButton->setChecked(true);
        d->CheckBox2->setChecked(true);
        d->CheckBox3->setChecked(true);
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
    std::shared_ptr<platform::office::OfficeBridge> office;
    ui::TForm1::Options options;
    options.tarotDir = dir.path();
    options.settingsFile = dir.settings();
    options.opener = shell;
    options.office = [&] {
        platform::office::OfficeOptions o;
        o.profileFolder = QCoreApplication::applicationDirPath() + "/office-profile";
        o.headless = true;
#ifdef QUORVANE_OFFICE_MODULE
        o.moduleFile = QStringLiteral(QUORVANE_OFFICE_MODULE);
#endif
        office = platform::office::makeOfficeBridge(o);
        return office;
    };
    ui::TForm1 w(options);
    w.show();
    bench::wait(200);
    auto& st = w.state();

    // 1. The pictures of a 79-position reading beside the plain way, alternating, five runs each.
    std::vector<int> all(78);
    for (int i = 0; i < 78; ++i)
        all[size_t(i)] = i;
    layReading(w, "All79", all);
    core::ReportRequest request = core::reportRequest(st);
    request.scratch = dir.filePath("Temp");
    QDir().mkpath(dir.filePath("Plain"));
    std::vector<double> ours, plain;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        core::MakePrintImages(request);
        ours.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        for (int i = 0; i < st.spp.CdCount; ++i)
            decodeAndWriteBmp(st.folders.cardPicture("Bench", st.spp.CdCard[i]),
                              dir.filePath(QStringLiteral("Plain/%1.bmp").arg(i)));
        plain.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("report pictures, 79 positions: median %.0f ms; plain libjpeg + BMP of the same "
                "pictures: median %.0f ms; ratio %.2f\n",
                median(ours), median(plain), median(ours) / median(plain));

    // 2. The three reports of a 10-card Celtic Cross with every option on.
    layReading(w, "Celtic Cross", {0, 17, 36, 52, 8, 75, 19, 13, 44, 61});
    st.tcomm = QStringLiteral("Will the new house bring us luck? <asked on a rainy day> & more");
    const QString prefix = keepIn.isEmpty() ? QString() : keepIn + u'/' + language.toLower();
    const Printed html = print(w, 0);
    std::printf("HTML page: %.0f ms, longest pause of the window %lld ms\n", html.ms,
                html.longestPause);
    if (!prefix.isEmpty() && !shell->opened.isEmpty()) {
        QDir().mkpath(prefix + "-html");
        const QDir page = QFileInfo(shell->opened.last()).dir();
        for (const QString& f : page.entryList(QDir::Files))
            keep(page.filePath(f), prefix + "-html/" + f);
        keep(shell->opened.last(), prefix + "-html/report.htm");
    }
    const Printed pdf = print(w, 2);
    std::printf("PDF: %.0f ms, longest pause of the window %lld ms\n", pdf.ms, pdf.longestPause);
    if (!prefix.isEmpty() && shell->opened.size() > 1) keep(shell->opened.last(), prefix + ".pdf");

    const Printed cold = print(w, 1);
    std::printf("Writer document, office not running: %.0f ms, longest pause of the window "
                "%lld ms\n",
                cold.ms, cold.longestPause);
    const Printed warm = print(w, 1);
    std::printf("Writer document, office running: %.0f ms, longest pause of the window %lld ms\n",
                warm.ms, warm.longestPause);
    const QStringList documents =
        QDir(dir.filePath("Saved")).entryList({"*.odt"}, QDir::Files, QDir::Time);
    if (!prefix.isEmpty() && !documents.isEmpty())
        keep(dir.filePath("Saved/" + documents.first()), prefix + ".odt");
    if (documents.size() < 2)
        std::printf("the Writer document failed: is LibreOffice installed?\n");
    if (office) office->shutDown();
    w.close();
    return 0;
}
