#pragma once

#include <QObject>
#include <QString>

class QTranslator;

namespace ui {

// Qt's own texts (the buttons of message boxes, the file and colour dialogs) in the language of
// the program's pack, from Qt's translations installed beside Qt. A pack Qt has no translation
// for leaves them in English.
class QtTranslations : public QObject {
    Q_OBJECT
public:
    explicit QtTranslations(QObject* parent = nullptr);

    // Takes Qt's translation for the pack `language` (a folder under Langs). True when one was
    // found; English needs none.
    bool use(const QString& language);

private:
    QTranslator* translator_ = nullptr;
};

} // namespace ui
