#pragma once

#include <string_view>

namespace tarvok::test {

// The game's own texts, exactly as the user sees them; spelled here once,
// apart from the program, so that a slip in the program's text shows.
constexpr std::string_view NoDieHere = "An der gewählten Stelle ist kein Würfel.";
constexpr std::string_view NotYourTurn = "Der gewählte Würfel ist nicht am Zug.";
constexpr std::string_view TargetTaken = "Das Zielfeld ist bereits besetzt.";
constexpr std::string_view WhiteWins = "Weiß hat gewonnen!";
constexpr std::string_view BlackWins = "Schwarz hat gewonnen!";
constexpr std::string_view NotImplemented =
    "Sorry, diese Funktionalität ist noch nicht implementiert.";
constexpr std::string_view TwoCornersQuestion = "Wollen Sie Ihren Würfel oben links einbringen?\r"
                                                "Ja = Oben links\r"
                                                "Nein = Unten rechts\r"
                                                "Abbrechen = Ich verzichte";

} // namespace tarvok::test
