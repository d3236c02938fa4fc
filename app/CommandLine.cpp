#include "app/CommandLine.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tarvok {

namespace {

// Who takes an option out of the command line, in the order Qt 6.4 asks
// them while it makes the application object: the choice of platform and
// the first window's settings, the X11 platform plugin, QtCore, QtGui and
// QtWidgets. Each reads only what those before it left.
enum class Reader { Platform, X11, Core, Gui, Widgets };

// How an option takes its value: Qt's readers differ.
enum class Takes {
    Nothing,
    Next,      // the next argument, whatever it says; at the end, none
    NextIfAny, // the next argument; at the end the option is left over
};

struct QtOption {
    Reader reader;
    std::string_view name;
    Takes takes;
    bool equals;        // also as -name=value
    bool whileXcbFirst; // only while the platform tried first is xcb
    const char* value;  // for the help; nullptr for a switch
    const char* meaning;
};

// Taken with one dash or two.
constexpr QtOption QtOptionList[] = {
    {Reader::Platform, "platform", Takes::Next, false, false, "NAME[:OPTIONEN]",
     "die Plattform des Fensters: xcb, wayland, offscreen, ..."},
    {Reader::Platform, "platformpluginpath", Takes::Next, false, false, "PFAD",
     "wo die Plattform-Erweiterungen liegen"},
    {Reader::Platform, "platformtheme", Takes::Next, false, false, "NAME",
     "das Aussehen der Plattform, etwa gtk3"},
    {Reader::Platform, "qwindowgeometry", Takes::Next, false, false, "GEOMETRIE",
     "Größe und Lage des Fensters, etwa 900x650+10+10"},
    {Reader::Platform, "geometry", Takes::Next, false, true, "GEOMETRIE",
     "wie -qwindowgeometry, unter X11"},
    {Reader::Platform, "qwindowtitle", Takes::Next, false, false, "TITEL",
     "der Titel des Fensters"},
    {Reader::Platform, "title", Takes::Next, false, true, "TITEL", "wie -qwindowtitle, unter X11"},
    {Reader::Platform, "qwindowicon", Takes::Next, false, false, "SYMBOL",
     "das Symbol des Fensters"},
    {Reader::Platform, "icon", Takes::Next, false, true, "SYMBOL", "wie -qwindowicon, unter X11"},
    {Reader::X11, "display", Takes::NextIfAny, false, false, "ANZEIGE",
     "der X-Server, etwa :0 (sonst der aus DISPLAY), unter X11"},
    {Reader::X11, "name", Takes::NextIfAny, false, false, "NAME",
     "der Name, unter dem der X-Server das Programm kennt, unter X11"},
    {Reader::X11, "visual", Takes::NextIfAny, false, false, "NUMMER",
     "das X11-Visual der Fenster, unter X11"},
    {Reader::X11, "nograb", Takes::Nothing, false, false, nullptr,
     "nimmt Maus und Tastatur nie für sich allein, unter X11"},
    {Reader::X11, "dograb", Takes::Nothing, false, false, nullptr,
     "nimmt sie auch unter einem Debugger für sich allein, unter X11"},
    {Reader::Core, "qmljsdebugger", Takes::NextIfAny, true, false, "WERT",
     "für Qts QML-Debugger (das Spiel hat kein QML)"},
    {Reader::Gui, "plugin", Takes::Next, false, false, "NAME",
     "lädt eine weitere Erweiterung, etwa für Eingabegeräte"},
    {Reader::Gui, "reverse", Takes::Nothing, false, false, nullptr,
     "ordnet alles von rechts nach links an"},
    {Reader::Gui, "session", Takes::NextIfAny, false, false, "SITZUNG",
     "für die Sitzungsverwaltung des Desktops"},
    {Reader::Gui, "style", Takes::NextIfAny, true, false, "STIL",
     "der Stil der Knöpfe und Menüs, etwa Fusion"},
    {Reader::Gui, "testability", Takes::Nothing, false, false, nullptr,
     "lädt Qts Bibliothek für Testwerkzeuge"},
    {Reader::Widgets, "stylesheet", Takes::NextIfAny, true, false, "DATEI",
     "ein Qt-Stylesheet für die Knöpfe und Menüs"},
    {Reader::Widgets, "widgetcount", Takes::Nothing, false, false, nullptr,
     "meldet am Ende, wie viele Bedienelemente es gab"},
    {Reader::Widgets, "qdevel", Takes::Nothing, false, false, nullptr, "veraltet, ohne Wirkung"},
    {Reader::Widgets, "qdebug", Takes::Nothing, false, false, nullptr, "veraltet, ohne Wirkung"},
};

struct Argument {
    std::string_view text;
    bool takenByQt = false;
};

// What the command line asks for, in the end.
struct Verdict {
    enum class Kind { Start, Help, HelpAll, Version, Refuse };
    enum class Refusal { None, Option, Argument, MissingValue };
    Kind kind = Kind::Start;
    Refusal refusal = Refusal::None;
    std::string_view refused = {};

    bool operator==(const Verdict&) const = default;
};

// Qt reads "--name" as "-name".
std::string_view qtSpelling(std::string_view argument) {
    if (argument.size() > 1 && argument[1] == '-') {
        argument.remove_prefix(1);
    }
    return argument;
}

bool named(std::string_view spelling, const QtOption& option) {
    return spelling.size() == option.name.size() + 1 && spelling[0] == '-' &&
           spelling.substr(1) == option.name;
}

bool namedWithValue(std::string_view spelling, const QtOption& option) {
    return option.equals && spelling.size() > option.name.size() + 1 && spelling[0] == '-' &&
           spelling.substr(1, option.name.size()) == option.name &&
           spelling[option.name.size() + 1] == '=';
}

bool startsWithXcb(std::string_view platform) {
    return platform.substr(0, 3) == "xcb";
}

// Whether the X11 plugin reads the command line: Qt tries the platforms
// named ("wayland;xcb:option"), one after the other, until one starts.
enum class X11Reads { Yes, No, Perhaps };

X11Reads x11Reads(std::string_view platforms) {
    bool first = true;
    while (!platforms.empty()) {
        const std::string_view platform = platforms.substr(0, platforms.find(';'));
        const std::string_view name = platform.substr(0, platform.find(':'));
        if (QString::fromUtf8(name.data(), qsizetype(name.size()))
                .compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
            return first ? X11Reads::Yes : X11Reads::Perhaps;
        }
        first = false;
        platforms.remove_prefix(std::min(platforms.size(), platform.size() + 1));
    }
    return X11Reads::No;
}

// Qt 6.4's choice on Linux when none is given: X11, unless the session is
// Wayland's, and then Wayland first.
std::string platformsFromEnvironment() {
    if (const char* chosen = std::getenv("QT_QPA_PLATFORM"); chosen && *chosen) {
        return chosen;
    }
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland")) {
        return "wayland;xcb";
    }
    return "xcb";
}

// One reader's pass over the arguments left, as Qt's own loop goes: what it
// knows it takes out, with its value. The platform reader also follows
// -platform, which decides whether the X11 aliases count; the X11 reader
// gives the value of -display to display, if asked.
void read(Reader reader, std::vector<Argument*>& left, std::string& platforms,
          std::optional<std::string>* display = nullptr) {
    std::vector<Argument*> kept;
    for (std::size_t i = 0; i < left.size(); ++i) {
        Argument& argument = *left[i];
        const std::string_view spelling = qtSpelling(argument.text);
        const bool hasNext = i + 1 < left.size();
        const QtOption* taking = nullptr;
        bool withValue = false;
        for (const QtOption& option : QtOptionList) {
            if (option.reader != reader || (option.whileXcbFirst && !startsWithXcb(platforms))) {
                continue;
            }
            if (namedWithValue(spelling, option) ||
                (named(spelling, option) && (option.takes != Takes::NextIfAny || hasNext))) {
                taking = &option;
                withValue = !named(spelling, option);
                break;
            }
        }
        if (!taking) {
            kept.push_back(&argument);
            continue;
        }
        argument.takenByQt = true;
        // At the end, an option that takes the next argument takes none.
        if (!withValue && taking->takes != Takes::Nothing && hasNext) {
            Argument& value = *left[++i];
            value.takenByQt = true;
            if (taking->name == "platform") {
                platforms = std::string(value.text);
            } else if (taking->name == "display" && display) {
                *display = std::string(value.text);
            }
        }
    }
    left = std::move(kept);
}

bool isQtOptionMissingItsValue(std::string_view argument, bool x11Reads) {
    const std::string_view spelling = qtSpelling(argument);
    for (const QtOption& option : QtOptionList) {
        if (option.takes == Takes::NextIfAny && named(spelling, option) &&
            (option.reader != Reader::X11 || x11Reads)) {
            return true;
        }
    }
    return false;
}

// The arguments Qt did not take: the game's own options, "--", and after
// "--" nothing more, for the game takes no arguments.
Verdict judge(const std::vector<Argument>& arguments, bool x11Reads) {
    bool help = false;
    bool helpAll = false;
    bool version = false;
    bool endOfOptions = false;
    for (const Argument& argument : arguments) {
        const std::string_view text = argument.text;
        if (endOfOptions) {
            return {Verdict::Kind::Refuse, Verdict::Refusal::Argument, text};
        }
        if (argument.takenByQt) {
            continue;
        }
        if (text == "-h" || text == "--help") {
            help = true;
        } else if (text == "--help-all") {
            helpAll = true;
        } else if (text == "-v" || text == "--version") {
            version = true;
        } else if (text == "--") {
            endOfOptions = true;
        } else if (isQtOptionMissingItsValue(text, x11Reads)) {
            return {Verdict::Kind::Refuse, Verdict::Refusal::MissingValue, text};
        } else {
            const bool option = text.size() > 1 && text[0] == '-';
            return {Verdict::Kind::Refuse,
                    option ? Verdict::Refusal::Option : Verdict::Refusal::Argument, text};
        }
    }
    if (helpAll) {
        return {Verdict::Kind::HelpAll};
    }
    if (help) {
        return {Verdict::Kind::Help};
    }
    return {version ? Verdict::Kind::Version : Verdict::Kind::Start};
}

// The arguments as Qt's readers leave them, and whether its X11 plugin
// reads them. The platform reader comes first and names the platforms Qt
// tries; when X11 is not the first of them, withX11 says whether this
// reading supposes that X11 is the one that starts.
struct QtReading {
    std::vector<Argument> arguments;
    X11Reads x11;
};

QtReading readAsQt(std::vector<Argument> arguments, bool withX11) {
    std::string platforms = platformsFromEnvironment();
    std::vector<Argument*> left;
    for (Argument& argument : arguments) {
        left.push_back(&argument);
    }
    read(Reader::Platform, left, platforms);
    const X11Reads x11 = x11Reads(platforms);
    for (const Reader reader : {Reader::X11, Reader::Core, Reader::Gui, Reader::Widgets}) {
        if (reader != Reader::X11 || x11 == X11Reads::Yes ||
            (x11 == X11Reads::Perhaps && withX11)) {
            read(reader, left, platforms);
        }
    }
    return {std::move(arguments), x11};
}

// Nothing if the verdict waits for the platform Qt finds. A line refused
// either way is refused now, by what X11 would leave.
std::optional<Verdict> readBeforeQt(const std::vector<Argument>& arguments) {
    const QtReading withX11 = readAsQt(arguments, true);
    const Verdict verdict = judge(withX11.arguments, withX11.x11 != X11Reads::No);
    if (withX11.x11 != X11Reads::Perhaps) {
        return verdict;
    }
    const Verdict withoutX11 = judge(readAsQt(arguments, false).arguments, false);
    if (verdict == withoutX11 ||
        (verdict.kind == Verdict::Kind::Refuse && withoutX11.kind == Verdict::Kind::Refuse)) {
        return verdict;
    }
    return std::nullopt;
}

QString helpText() {
    return QStringLiteral(
        "Aufruf: tarvok [QT-OPTION ...] [--]\n"
        "        tarvok -h | --help | --help-all | -v | --version\n"
        "\n"
        "Tarvok, ein Würfel-Brettspiel für zwei Spieler an einem Bildschirm.\n"
        "Gespielt wird mit der Maus oder mit der Tastatur: F6 führt auf das Brett.\n"
        "Das Spiel liest und schreibt keine Dateien.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help     zeigt diese Hilfe\n"
        "  --help-all     zeigt dazu die Optionen, die jedes Qt-Programm kennt\n"
        "  -v, --version  zeigt die Version\n");
}

QString qtOptionsText() {
    constexpr int UsageWidth = 28;
    QString text = QStringLiteral("\nQt-Optionen, jede auch mit zwei Strichen (etwa --reverse):\n");
    for (const QtOption& option : QtOptionList) {
        const QString name = QStringLiteral("-") + QLatin1String(option.name);
        QString usage = name;
        if (option.value) {
            usage += u' ' + QLatin1String(option.value);
        }
        if (option.equals) {
            usage += QStringLiteral(", ") + name + u'=' + QLatin1String(option.value);
        }
        const QString meaning = QString::fromUtf8(option.meaning);
        if (usage.size() > UsageWidth) {
            text +=
                QStringLiteral("  %1\n  %2  %3\n").arg(usage, QString(UsageWidth, u' '), meaning);
        } else {
            text += QStringLiteral("  %1  %2\n").arg(usage, -UsageWidth).arg(meaning);
        }
    }
    return text;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// The argument as the refusal shows it: on one line and of a size to read,
// whatever bytes it holds.
QString shown(std::string_view argument) {
    constexpr qsizetype Longest = 60;
    QString text = QString::fromUtf8(argument.data(), qsizetype(argument.size()));
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) {
            c = QChar::ReplacementCharacter;
        }
    }
    if (text.size() > Longest) {
        qsizetype cut = Longest - 1;
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text = text.left(cut) + QChar(0x2026);
    }
    return text;
}

// One line, and status 2, as command-line tools answer a usage error.
int refuse(const Verdict& verdict) {
    QString line;
    switch (verdict.refusal) {
    case Verdict::Refusal::MissingValue:
        line = QStringLiteral("tarvok: zur Option „%1“ fehlt der Wert. "
                              "tarvok --help-all zeigt die Optionen.\n");
        break;
    case Verdict::Refusal::Option:
        line =
            QStringLiteral("tarvok: unbekannte Option „%1“. tarvok --help zeigt die Optionen.\n");
        break;
    case Verdict::Refusal::Argument:
    case Verdict::Refusal::None:
        line = QStringLiteral(
            "tarvok: unbekanntes Argument „%1“. tarvok --help zeigt die Optionen.\n");
        break;
    }
    print(stderr, line.arg(shown(verdict.refused)));
    return 2;
}

std::optional<int> answer(const Verdict& verdict) {
    switch (verdict.kind) {
    case Verdict::Kind::Start:
        return std::nullopt;
    case Verdict::Kind::Help:
        print(stdout, helpText());
        return 0;
    case Verdict::Kind::HelpAll:
        print(stdout, helpText() + qtOptionsText());
        return 0;
    case Verdict::Kind::Version:
        print(stdout, QStringLiteral("Tarvok " TARVOK_VERSION "\n"));
        return 0;
    case Verdict::Kind::Refuse:
        return refuse(verdict);
    }
    return std::nullopt;
}

} // namespace

WindowSystemAsked windowSystemAsked(int argc, const char* const* argv) {
    std::vector<Argument> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back({argv[i]});
    }
    std::vector<Argument*> left;
    for (Argument& argument : arguments) {
        left.push_back(&argument);
    }
    WindowSystemAsked asked{platformsFromEnvironment(), std::nullopt};
    read(Reader::Platform, left, asked.platforms);
    read(Reader::X11, left, asked.platforms, &asked.display);
    return asked;
}

std::optional<int> answerCommandLine(int argc, const char* const* argv, QtOptions qtOptions) {
    std::vector<Argument> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back({argv[i]});
    }
    if (qtOptions == QtOptions::TakenOut) {
        return answer(judge(arguments, QGuiApplication::platformName() == QLatin1String("xcb")));
    }
    const std::optional<Verdict> verdict = readBeforeQt(arguments);
    return verdict ? answer(*verdict) : std::nullopt;
}

} // namespace tarvok
