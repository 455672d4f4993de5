#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace tobrelk::window {
namespace {

const QString kLanguageOption = QStringLiteral("language");
const QString kHelpOption = QStringLiteral("help");

// The language option alone, read before the help and the option descriptions are worded.
std::optional<Language> languageAskedFor(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(kLanguageOption, QString(), QStringLiteral("-")));
    // Other options are unknown here; the full reading below answers them.
    parser.parse(arguments);
    return languageNamed(parser.value(kLanguageOption));
}

// Qt's help names the command by the path it was started with; the user types `tobrelk`.
void showHelp(const QCommandLineParser& parser) {
    QString help = parser.helpText();
    const QString startedAs = QCoreApplication::arguments().constFirst();
    help.replace(help.indexOf(startedAs), startedAs.size(), QStringLiteral("tobrelk"));
    std::fputs(qPrintable(help), stdout);
    std::exit(EXIT_SUCCESS);
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    // Latin-1 turns each byte into one character and back, so the paths come out as the bytes
    // given even where they are not valid in the locale's encoding; options are ASCII.
    QStringList decoded;
    for (const std::string& argument : arguments) {
        decoded.append(QString::fromLatin1(argument.data(), qsizetype(argument.size())));
    }
    CommandLine commandLine;
    commandLine.language = languageAskedFor(decoded);
    installLanguage(commandLine.language.value_or(rememberedLanguage()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Renomme en une seule opération de nombreux fichiers d'un même répertoire."));
    // Qt's own help option is worded in texts its French translation lacks; this one is worded
    // as Qt's French words --version.
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), kHelpOption},
                           QCoreApplication::translate("CommandLine", "Afficher cette aide.")));
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kLanguageOption,
        QCoreApplication::translate(
            "CommandLine",
            "Langue de la fenêtre\u00a0: fr (français, la langue d'origine) ou en "
            "(anglais). Sans cette option, la dernière choisie dans la fenêtre."),
        QCoreApplication::translate("CommandLine", "langue")));
    // One name in the usage line and before the description.
    const QString paths = QCoreApplication::translate("CommandLine", "[CHEMIN…]");
    parser.addPositionalArgument(
        paths,
        QCoreApplication::translate(
            "CommandLine",
            "Un répertoire\u00a0: Tobrelk s'ouvre dessus. Ou des fichiers d'un même "
            "répertoire\u00a0: Tobrelk s'ouvre sur ce répertoire, ces fichiers dans la liste "
            "à traiter."),
        paths);
    parser.process(decoded);
    if (parser.isSet(kHelpOption)) showHelp(parser);
    if (parser.isSet(kLanguageOption) && !commandLine.language) {
        const QString refusal =
            QCoreApplication::translate("CommandLine",
                                        "Langue inconnue «\u00a0%1\u00a0»\u00a0: fr ou en.")
                .arg(parser.value(kLanguageOption));
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        std::exit(EXIT_FAILURE);
    }
    for (const QString& path : parser.positionalArguments()) {
        commandLine.paths.push_back(path.toLatin1().toStdString());
    }
    return commandLine;
}

}  // namespace tobrelk::window
