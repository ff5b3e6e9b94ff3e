/*
 * Builds the Qt dialogs behind Save/Restore data. SaveRestoreForm records which of its two action
 * buttons closed it. RestorePlanDialog lists an archive's files with what restoring does to each.
 * BackupDialogs runs these and the archive file dialogs modally over the window, turning a cancel
 * into an empty optional. The restore list is sorted once into order_, and showStatuses rewrites
 * its second column from that order whenever the replace box is toggled.
 */
#include "BackupDialogs.h"

#include "core/lang/InterfaceTexts.h"
#include "ui/common/SaveFileChoice.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

using core::RestoreItem;
using core::Text;

SaveRestoreForm::SaveRestoreForm(const core::UserDataSummary& summary,
                                 const core::InterfaceTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(texts.text(Text::MenuSaveRestore));
    // The intro's three placeholders take the counts of readings, meanings and spreads, in that
    // order.
    auto* intro = new QLabel(texts.text(Text::BackupIntro)
                                 .arg(summary.readings)
                                 .arg(summary.meanings)
                                 .arg(summary.spreads),
                             this);
    intro->setWordWrap(true);
    intro->setMinimumWidth(420);
    auto* save = new QPushButton(texts.text(Text::BackupSave), this);
    auto* restore = new QPushButton(texts.text(Text::BackupRestore), this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(save, QDialogButtonBox::ActionRole);
    buttons->addButton(restore, QDialogButtonBox::ActionRole);
    buttons->addButton(texts.text(Text::Close), QDialogButtonBox::RejectRole);
    save->setDefault(true);
    // Each action button sets choice_ before accepting, so an accepted form always carries a
    // choice; Close or Escape rejects and leaves it empty.
    connect(save, &QPushButton::clicked, this, [this] {
        choice_ = core::SaveRestoreDialogs::Choice::Save;
        accept();
    });
    connect(restore, &QPushButton::clicked, this, [this] {
        choice_ = core::SaveRestoreDialogs::Choice::Restore;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

RestorePlanDialog::RestorePlanDialog(const core::RestorePlan& plan,
                                     const core::InterfaceTexts& texts, QWidget* parent)
    : QDialog(parent), plan_(plan), texts_(texts) {
    setWindowTitle(texts.text(Text::RestoreCaption));
    setSizeGripEnabled(true);
    auto* intro = new QLabel(texts.text(Text::RestoreIntro), this);
    intro->setWordWrap(true);
    files_ = new QTreeWidget(this);
    // A flat list: no item has children, so the root decoration would only waste the indent.
    files_->setRootIsDecorated(false);
    files_->setColumnCount(2);
    files_->setHeaderLabels(
        {texts.text(Text::JournalFileColumn), texts.text(Text::RestoreWhatColumn)});
    files_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    files_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    files_->header()->setStretchLastSection(false);
    files_->setUniformRowHeights(true);
    // What changes comes first: new and replaced files and the settings, then what stays.
    for (int i = 0; i < plan.items.size(); ++i)
        order_ << i;
    // New, Replaces and Settings rank 0, Same ranks 2, and any other status ranks 1. The stable
    // sort keeps the plan's order within a rank. For example, items [Same a, New b, other c] give
    // rows b, c, a.
    const auto rank = [&plan](int i) {
        switch (plan.items[i].status) {
        case RestoreItem::Status::New:
        case RestoreItem::Status::Replaces:
        case RestoreItem::Status::Settings:
            return 0;
        case RestoreItem::Status::Same:
            return 2;
        default:
            return 1;
        }
    };
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return rank(a) < rank(b); });
    for (int i : order_)
        new QTreeWidgetItem(files_, {plan.items[i].name, QString()});
    // The fourth count is every item that is neither New, Replaces, Same nor Settings. For
    // example, 10 items with 3 New, 2 Replaces, 4 Same and 1 Settings give 0.
    auto* summary = new QLabel(texts.text(Text::RestoreSummary)
                                   .arg(plan.count(RestoreItem::Status::New))
                                   .arg(plan.count(RestoreItem::Status::Replaces))
                                   .arg(plan.count(RestoreItem::Status::Same))
                                   .arg(plan.items.size() - plan.count(RestoreItem::Status::New) -
                                        plan.count(RestoreItem::Status::Replaces) -
                                        plan.count(RestoreItem::Status::Same) -
                                        plan.count(RestoreItem::Status::Settings)),
                               this);
    summary->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(files_, 1);
    layout->addWidget(summary);
    // The box appears only when some file would be replaced, and it starts checked.
    if (plan.count(RestoreItem::Status::Replaces) > 0) {
        replace_ = new QCheckBox(texts.text(Text::RestoreReplaceBox), this);
        replace_->setChecked(true);
        connect(replace_, &QCheckBox::toggled, this, &RestorePlanDialog::showStatuses);
        layout->addWidget(replace_);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore =
        buttons->addButton(texts.text(Text::RestoreButton), QDialogButtonBox::AcceptRole);
    buttons->addButton(texts.text(Text::Cancel), QDialogButtonBox::RejectRole);
    restore->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This first call fills the status column before the dialog is shown.
    showStatuses();
    resize(640, 440);
}

bool RestorePlanDialog::replaceDiffering() const {
    // With no box, because nothing is replaced, the answer is true.
    return !replace_ || replace_->isChecked();
}

void RestorePlanDialog::showStatuses() {
    const bool replace = replaceDiffering();
    // Rows were created in order_'s order, so row r shows plan item order_[r].
    for (int row = 0; row < order_.size(); ++row)
        files_->topLevelItem(row)->setText(
            1, core::restoreStatusText(texts_, plan_.items[order_[row]].status, replace));
}

std::optional<core::SaveRestoreDialogs::Choice>
BackupDialogs::chooseSaveOrRestore(const core::UserDataSummary& summary) {
    SaveRestoreForm form(summary, texts_, window_);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.choice();
}

namespace {

// The caller owns the returned dialog; both callers hold it in a unique_ptr. Only .zip files are
// listed, and the default suffix is added to a typed name that has none.
QFileDialog* archiveDialog(const core::InterfaceTexts& texts, const QString& folder,
                           QWidget* parent) {
    auto* dialog = new QFileDialog(parent);
    dialog->setNameFilter(texts.text(Text::ZipFiles) + QStringLiteral(" (*.zip)"));
    dialog->setDefaultSuffix(QStringLiteral("zip"));
    dialog->setDirectory(folder);
    return dialog;
}

std::optional<QString> chosenFile(QFileDialog& dialog) {
    // A cancelled dialog or an empty selection gives no file; otherwise the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> BackupDialogs::chooseArchiveToSave(const QString& folder,
                                                          const QString& name) {
    std::unique_ptr<QFileDialog> dialog(archiveDialog(texts_, folder, window_));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(name);
    return chooseFileToSave(*dialog, QStringLiteral("zip"), texts_);
}

std::optional<QString> BackupDialogs::chooseArchiveToRestore(const QString& folder) {
    std::unique_ptr<QFileDialog> dialog(archiveDialog(texts_, folder, window_));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenFile(*dialog);
}

std::optional<bool> BackupDialogs::confirmRestore(const core::RestorePlan& plan) {
    RestorePlanDialog dialog(plan, texts_, window_);
    // A cancel gives no answer; acceptance gives whether differing files are to be replaced.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.replaceDiffering();
}

void BackupDialogs::showMessage(const QString& text) {
    // A modal box with no icon and only an OK button.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), text, QMessageBox::Ok,
                    window_);
    box.exec();
}

} // namespace ui
