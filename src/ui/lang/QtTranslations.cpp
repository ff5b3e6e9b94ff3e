#include "QtTranslations.h"

#include "core/lang/LangPack.h"
#include "ui/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {
namespace {

// Where Qt's translations lie: beside Qt, or (a copy carried with the program) beside the
// program.
QStringList translationFolders() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

} // namespace

QtTranslations::QtTranslations(QObject* parent) : QObject(parent) {}

bool QtTranslations::use(const QString& language) {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    const auto locale = core::packLocale(language);
    if (!locale || locale->language() == QLocale::English) return locale.has_value();
    auto* translator = new QTranslator(this);
    for (const QString& folder : translationFolders()) {
        if (translator->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            translator_ = translator;
            return true;
        }
    }
    qCInfo(lcUi) << "no Qt translation for" << locale->name();
    delete translator;
    return false;
}

} // namespace ui
