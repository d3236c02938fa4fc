cmake_minimum_required(VERSION 3.25)

# Every key of the launcher, as a menu reads it, and no other: how the game
# starts (a window of its own, a busy pointer meanwhile, its window told by
# its class), what it is called and where it is filed.
set(expected
    "[Desktop Entry]"
    "Type=Application"
    "Name=Tarvok"
    "GenericName=Dice Board Game"
    "GenericName[de]=Würfel-Brettspiel"
    "Comment=Move your dice across the board until you hold seven"
    "Comment[de]=Zieh deine Würfel über das Brett, bis du sieben hast"
    "Exec=tarvok"
    "Icon=org.tarvok.Tarvok"
    "Terminal=false"
    "StartupNotify=true"
    "StartupWMClass=Tarvok"
    "Categories=Game|BoardGame|"
    "Keywords=dice|board|strategy|two players|"
    "Keywords[de]=Würfel|Brettspiel|Strategie|zwei Spieler|")
file(READ ${DESKTOP} desktop)
# Read with "|" for ";", which a CMake list would split at.
string(REPLACE ";" "|" desktop "${desktop}")
string(REGEX REPLACE "\n$" "" desktop "${desktop}")
string(REPLACE "\n" ";" lines "${desktop}")
if(NOT lines STREQUAL expected)
    string(REPLACE ";" "\n  " lines "${lines}")
    message(FATAL_ERROR "${DESKTOP} says\n  ${lines}")
endif()
