// The rules as the reader sees them: German letters only, and the nodes
// and numbers the game plays by.

#include "RulesSource.h"
#include "rules/RtfReader.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvok {
namespace {

QString rulesText() {
    return readRtf(rulesSource())->toPlainText();
}

// A wrong hex escape shows as a letter German does not write (û for ü).
TEST(RulesText, WritesOnlyTheLettersOfGerman) {
    const QString german = QStringLiteral("äöüÄÖÜß°");
    const QString text = rulesText();
    ASSERT_FALSE(text.isEmpty());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        EXPECT_TRUE(c == u'\t' || (c >= u' ' && c < QChar(0x7F)) || german.contains(c))
            << "U+" << std::hex << int(c.unicode()) << " in \""
            << text.mid(std::max<qsizetype>(0, i - 20), 40).toStdString() << "\"";
    }
}

// The sentences that say how the game is played: the dice and their
// counts, the start nodes and corners, how far a die goes and where it
// comes back in, how it turns, when a side loses and wins.
TEST(RulesText, NamesTheNodesAndNumbersTheGamePlaysBy) {
    const char* const facts[] = {
        "zweimal sieben Würfel in zwei Farben",
        "Jeder der beiden Spieler erhält sieben sechsseitige Würfel einer Farbe.",
        "wer eine 1 oder eine 6 wirft, würfelt noch einmal",
        "Weiß (oder Rot) unten links, Schwarz (oder Blau) oben rechts",
        "setzt jeder Spieler einen Würfel auf einen der beiden markierten Eckpunkte",
        "Der Würfel zeigt die 1 nach oben und die Anfangszahl zum unteren Rand des Brettes",
        "Wer die höhere Anfangszahl hat, beginnt; bei gleichen Zahlen beginnt Weiß (oder Rot).",
        "schräg in Richtung des Pfeils, also nach links oben",
        "Verlässt er das Brett bei A4, so kommt er bei G3 an; ebenso geht es von G1 nach F7 und "
        "von A1 nach G7.",
        "Ein Würfel zieht so viele Punkte weit, wie die Seite Augen zeigt, die in die "
        "Zugrichtung weist; beim schrägen Zug zählt die obere Seite.",
        "In dieser Standardversion dürfen nur schräge Züge über den Rand hinausführen",
        "wird der gezogene Würfel um 90° in Zugrichtung gekippt oder gedreht",
        "um 90° im Uhrzeigersinn gedreht",
        "einen der Startpunkte (G1, A7) und zeigt er danach eine 1 nach oben",
        "Die Ecken A1 und G7 kommen dabei zuerst in Frage.",
        "Ein Würfel darf nur auf einen freien Punkt ziehen, besetzte Punkte darf er aber "
        "überspringen.",
        "Ist in diesem Augenblick keine Ecke frei, so ist die Gelegenheit verloren.",
        "Ein Würfel, der nicht mehr ziehen kann, wird durch einen genauso gedrehten Würfel der "
        "anderen Farbe ersetzt. Das Ersetzen ist kein Zug",
        "ein Würfel, der durch einen Tausch eingesetzt wird, darf nicht vom Brett stammen",
        "Ein Spieler, der nicht mehr ziehen kann, hat verloren",
        "wenn er selbst alle sieben Würfel seiner Farbe auf das Brett gebracht hat",
    };
    const QString text = rulesText();
    for (const char* fact : facts) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(fact))) << fact;
    }
}

} // namespace
} // namespace tarvok
