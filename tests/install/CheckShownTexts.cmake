cmake_minimum_required(VERSION 3.25)

# What a menu and a software centre show of the game in their lists and
# search by, in English and in German, word for word.
file(READ ${DESKTOP} desktop)
# Read with "|" for ";", which a CMake list would split at.
string(REPLACE ";" "|" desktop "${desktop}")
foreach(entry
        "Name=Tarvok"
        "GenericName=Dice Board Game"
        "GenericName[de]=Würfel-Brettspiel"
        "Comment=Move your dice across the board until you hold seven"
        "Comment[de]=Zieh deine Würfel über das Brett, bis du sieben hast"
        "Keywords=dice|board|strategy|two players|"
        "Keywords[de]=Würfel|Brettspiel|Strategie|zwei Spieler|")
    string(FIND "${desktop}" "\n${entry}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${DESKTOP} does not say ${entry}")
    endif()
endforeach()

file(READ ${METAINFO} metainfo)
foreach(element
        "<name>Tarvok</name>"
        "<summary>Dice board game for two players at one screen</summary>"
        "<summary xml:lang=\"de\">Würfel-Brettspiel für zwei Spieler an einem Bildschirm</summary>"
        "<developer_name>The Tarvok developers</developer_name>"
        "<keyword>dice</keyword>"
        "<keyword>board</keyword>"
        "<keyword>strategy</keyword>"
        "<keyword xml:lang=\"de\">Würfel</keyword>"
        "<keyword xml:lang=\"de\">Brettspiel</keyword>"
        "<keyword xml:lang=\"de\">Strategie</keyword>")
    string(FIND "${metainfo}" "${element}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${METAINFO} does not say ${element}")
    endif()
endforeach()
