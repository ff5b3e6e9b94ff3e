#include "SaveFileChoice.h"

#include "core/lang/InterfaceTexts.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

using core::Text;

bool confirmInPackWords(const core::InterfaceTexts& texts, const QString& question,
                        QWidget* parent) {
    QMessageBox box(QMessageBox::Question, texts.text(Text::OverwriteCaption), question,
                    QMessageBox::NoButton, parent);
    QPushButton* ok = box.addButton(texts.text(Text::Ok), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(texts.text(Text::Cancel), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

std::optional<QString> chooseFileToSave(QFileDialog& dialog, const QString& extension,
                                        const core::InterfaceTexts& texts) {
    while (dialog.exec() == QDialog::Accepted) {
        const QString chosen = dialog.selectedFiles().value(0);
        if (chosen.isEmpty()) return std::nullopt;
        // The dialog adds the extension only to a name without a dot, and dates put dots into
        // the names offered.
        const QString path = core::withExtension(chosen, extension);
        // The dialog has asked about the name as typed, not about the one with the extension.
        if (path == chosen || !QFileInfo::exists(path) ||
            confirmInPackWords(
                texts, texts.text(Text::FileExistsReplace) + u'\n' + QDir::toNativeSeparators(path),
                dialog.parentWidget()))
            return path;
    }
    return std::nullopt;
}

} // namespace ui
