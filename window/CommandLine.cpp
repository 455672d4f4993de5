#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

namespace tobrelk::window {

std::vector<std::string> pathsFromCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renomme en une seule opération de nombreux fichiers d'un même répertoire."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("chemins"),
        QStringLiteral("Un répertoire : Tobrelk s'ouvre dessus. Ou des fichiers d'un même "
                       "répertoire : Tobrelk s'ouvre sur ce répertoire, ces fichiers marqués."),
        QStringLiteral("[RÉPERTOIRE | FICHIER...]"));
    // Latin-1 turns each byte into one character and back, so the paths come out as the bytes
    // given even where they are not valid in the locale's encoding; options are ASCII.
    QStringList decoded;
    for (const std::string& argument : arguments) {
        decoded.append(QString::fromLatin1(argument.data(), qsizetype(argument.size())));
    }
    parser.process(decoded);
    std::vector<std::string> paths;
    for (const QString& path : parser.positionalArguments()) {
        paths.push_back(path.toLatin1().toStdString());
    }
    return paths;
}

}  // namespace tobrelk::window
