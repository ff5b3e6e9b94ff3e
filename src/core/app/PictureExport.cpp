#include "PictureExport.h"

#include "core/lang/FailureMessage.h"
#include "core/util/Log.h"

#include "core/app/Folders.h"
#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/app/TableLabels.h"
#include "core/output/ReadingFile.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadArea.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"

namespace core {
namespace {

const QString pngExtension = QStringLiteral("png");

} // namespace

PictureExport::PictureExport(const ProgramState& state, PictureDialogs& dialogs,
                             std::function<PositionSources()> sources,
                             std::function<QString()> today)
    : st(state), dialogs_(dialogs), sources_(std::move(sources)), today_(std::move(today)) {}

std::optional<TablePictureRequest> PictureExport::request() const {
    if (!st.reading().controls.spreadAreaShown || st.reading().spp.count() <= 0)
        return std::nullopt;
    TablePictureRequest r;
    r.spp = st.reading().spp;
    const SpreadAreaLayout layout =
        spreadAreaLayout(st.reading().spp, st.windowWidth(), st.ShowCardWidth, st.ShowCardHeight);
    r.positions = layout.positions;
    r.extent = layout.extent;
    r.spreadName = tableLabels(st).spread;
    if (st.reading().controls.additShown && st.reading().AdditCard >= 0) {
        r.additCard = st.reading().AdditCard;
        r.additReversed = st.reading().AdditReversed;
        r.additSize = tableGeometry(st.windowWidth(), st.windowHeight(), 0, 0).additImg.size();
    }
    if (sources_) r.sources = sources_();
    return r;
}

std::optional<TablePictureRequest> PictureExport::requestOrMessage() {
    auto r = request();
    if (!r) dialogs_.showMessage(st.text(Text::NoSpreadForPicture));
    return r;
}

void PictureExport::exportPicture() {
    const auto r = requestOrMessage();
    if (!r) return;
    PictureDialogs::PictureFileRequest ask;
    ask.folder = dialogStartFolder(st.folders);
    ask.name = withExtension(defaultReadingName(today_ ? today_() : QString(),
                                                GiveSpreadName(st.texts, st.reading().sprName)),
                             pngExtension);
    ask.screenFilter = st.text(Text::PictureScreenSize);
    ask.printFilter = st.text(Text::PicturePrintSize);
    const auto chosen = dialogs_.choosePictureFile(ask);
    if (!chosen || chosen->path.isEmpty()) return;
    const QString path = withExtension(chosen->path, pngExtension);
    const QByteArray png = pngBytes(renderTablePicture(*r, chosen->forPrint ? 2 : 1));
    const WriteOutcome written = png.isEmpty() ? WriteOutcome(logged(Failure::notWritten(path, {})))
                                               : writeWholeFile(path, png);
    if (!written)
        dialogs_.showMessage(failureMessage(st.text(Text::PictureNotWritten), written, st.texts));
}

void PictureExport::copyPicture() {
    if (const auto r = requestOrMessage()) dialogs_.putOnClipboard(renderTablePicture(*r, 1));
}

} // namespace core
