#pragma once

#include "core/app/SaveRestoreData.h"

#include <QDialog>

class QCheckBox;
class QTreeWidget;
class QWidget;

namespace core {
class InterfaceTexts;
}

namespace ui {

// Options > Save/Restore data: what the user's data is, and the two ways to go.
class SaveRestoreForm : public QDialog {
    Q_OBJECT
public:
    SaveRestoreForm(const core::UserDataSummary& summary, const core::InterfaceTexts& texts,
                    QWidget* parent);
    std::optional<core::SaveRestoreDialogs::Choice> choice() const { return choice_; }

private:
    std::optional<core::SaveRestoreDialogs::Choice> choice_;
};

// What an archive would restore, file by file, before anything is written.
class RestorePlanDialog : public QDialog {
    Q_OBJECT
public:
    RestorePlanDialog(const core::RestorePlan& plan, const core::InterfaceTexts& texts,
                      QWidget* parent);
    bool replaceDiffering() const;
    QTreeWidget* files() const { return files_; }

private:
    void showStatuses();

    const core::RestorePlan& plan_;
    const core::InterfaceTexts& texts_;
    QTreeWidget* files_;
    QList<int> order_; // the plan's items in the order of the rows
    QCheckBox* replace_ = nullptr;
};

// Answers the questions of Save/Restore data with these dialogs and Qt's file dialogs.
class BackupDialogs : public core::SaveRestoreDialogs {
public:
    BackupDialogs(const core::InterfaceTexts& texts, QWidget* window)
        : texts_(texts), window_(window) {}

    std::optional<Choice> chooseSaveOrRestore(const core::UserDataSummary& summary) override;
    std::optional<QString> chooseArchiveToSave(const QString& folder, const QString& name) override;
    std::optional<QString> chooseArchiveToRestore(const QString& folder) override;
    std::optional<bool> confirmRestore(const core::RestorePlan& plan) override;
    void showMessage(const QString& text) override;

private:
    const core::InterfaceTexts& texts_;
    QWidget* window_;
};

} // namespace ui
