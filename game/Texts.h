#pragma once

#include "game/Die.h"
#include "game/GameState.h"

#include <string_view>

// What the rules say, in German, as the players read it.
namespace tarvok::texts {

// The refusals of a move.
constexpr std::string_view NoDieHere = "An der gewählten Stelle ist kein Würfel.";
constexpr std::string_view NotToMove = "Der gewählte Würfel ist nicht am Zug.";
constexpr std::string_view TargetTaken = "Das Zielfeld ist bereits besetzt.";

constexpr std::string_view wins(Side side) {
    return side == Side::White ? "Weiß hat gewonnen!" : "Schwarz hat gewonnen!";
}

// The offer of a new die: the words of a corner, the question for one
// corner around them, and the question for both free corners.
constexpr std::string_view OfferBefore = "Wollen Sie Ihren Würfel ";
constexpr std::string_view OfferAfter = " einbringen?";
constexpr std::string_view TwoCornersOffer = "Wollen Sie Ihren Würfel oben links einbringen?\r"
                                             "Ja = Oben links\r"
                                             "Nein = Unten rechts\r"
                                             "Abbrechen = Ich verzichte";
// "oben links" for A1; empty for a node that is no corner.
std::string_view cornerWords(Node node);

// The notice of a die that changes sides: the colour word of its side, its
// node ("A 7") and the rest.
constexpr std::string_view exchangedDie(Side side) {
    return side == Side::Black ? "Schwarzer Würfel" : "Weißer Würfel";
}
constexpr std::string_view IsExchanged = " wird ausgetauscht.";

} // namespace tarvok::texts
