/*
 * Maps each lettering to its short code through one table read both ways, and installs the
 * built-in translation for any lettering but English.
 */
#include "ui/lettering.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quibo {

namespace {

struct Named {
    Lettering lettering;
    const char* code;
};
constexpr Named kLetterings[] = {{Lettering::English, "en"}, {Lettering::Khmer, "km"}};

}  // namespace

std::optional<Lettering> LetteringNamed(std::string_view code) {
    for (const Named& named : kLetterings)
        if (code == named.code) return named.lettering;
    return std::nullopt;
}

std::string LetteringCode(Lettering lettering) {
    for (const Named& named : kLetterings)
        if (lettering == named.lettering) return named.code;
    return "en";
}

bool InstallLettering(QCoreApplication& app, Lettering lettering) {
    if (lettering == Lettering::English) return true;
    // Owned by the application: it must live as long as any text is drawn.
    auto* translator = new QTranslator(&app);
    // The translation is looked up under :/i18n by code, so Khmer loads quibo_km.
    const QString name = QString("quibo_%1").arg(QString::fromStdString(LetteringCode(lettering)));
    if (!translator->load(name, ":/i18n")) {
        // A failed load deletes the translator at once, rather than leaving it parented to the
        // application, unused, until exit.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace quibo
