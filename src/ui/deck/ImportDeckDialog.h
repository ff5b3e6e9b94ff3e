#pragma once

#include "core/deck/DeckImportPlan.h"
#include "core/deck/DeckImportWriter.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QThread;

namespace core {
class InterfaceTexts;
}

namespace ui {

class ImportPictureList;
class ImportSlotTile;

// Options > Import deck...: the pictures of a folder laid out as the cards their names stand for,
// before anything is written. The user drags pictures onto the right cards; Import is offered
// once every card has its picture, and writes the deck while the dialog shows how far it got.
class ImportDeckDialog : public QDialog {
    Q_OBJECT
public:
    struct Request {
        core::DeckImportPlan plan;
        QStringList slotTitles; // DeckImportPlan::SlotCount names
        QString name;           // the name offered
        QString picsFolder;     // where the deck is written
        std::function<bool(const QString&)> deckExists;
        std::function<bool(const QString&)> confirmReplace; // OK or Cancel to the question
        std::function<void(const QString&)> showMessage;
    };
    ImportDeckDialog(Request request, const core::InterfaceTexts& texts, QWidget* parent = nullptr);
    ~ImportDeckDialog() override;

    // The deck written, once the dialog has been accepted.
    QString importedName() const { return imported_; }
    const core::DeckImportPlan& plan() const { return r_.plan; }

    QLineEdit* nameEdit;
    QLabel* missingLabel;
    ImportPictureList* pictureList;
    QPushButton* importButton;
    std::array<ImportSlotTile*, core::DeckImportPlan::SlotCount> tiles{};

public slots:
    void reject() override;

private:
    void place(int picture, int slot);
    void unplace(int picture);
    void refresh();
    void loadThumbnails();
    void thumbnailLoaded(int picture, const QImage& image);
    void startImport();
    void importFinished();
    void setWriting(bool writing);

    Request r_;
    const core::InterfaceTexts& texts_;
    QScrollArea* grid_;
    QProgressBar* progressBar_;
    QPushButton* cancelButton_;
    QHash<int, QPixmap> thumbnails_;
    QThreadPool loader_;
    std::atomic<bool> closing_{false};
    QThread* writer_ = nullptr;
    core::ImportProgress progress_;
    core::ImportOutcome outcome_;
    QString writing_; // the name being written
    QString imported_;
};

} // namespace ui
