#pragma once

#include "ui/common/ListChoiceDialog.h"

namespace core {
class InterfaceTexts;
}

namespace ui {

// The language selection dialog: the packs under Langs as the folder lists them, each shipped
// language under its name in its own words. OK gives the chosen pack's folder name; Cancel and
// Esc give nothing.
class TForm20 : public ListChoiceDialog {
    Q_OBJECT
public:
    TForm20(const QStringList& packs, const QString& current, const core::InterfaceTexts& texts,
            QWidget* parent = nullptr);

    QString chosen() const { return chosen_; }

protected:
    bool choose(int row) override;

private:
    QStringList packs_;
    QString chosen_;
};

} // namespace ui
