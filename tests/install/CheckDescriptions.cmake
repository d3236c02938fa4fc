cmake_minimum_required(VERSION 3.25)

# Where the game is described at length, in the metainfo (in English and in
# German), the package and the man page, it is described as it plays: a
# wrong number or side in a description is a fault a reader takes for a
# rule. Compared with runs of blanks and line breaks taken as one blank.
function(expect_facts file text)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    foreach(fact IN LISTS ARGN)
        string(FIND "${text}" "${fact}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${file} does not say: ${fact}")
        endif()
    endforeach()
endfunction()

file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<description>.*</description>" description "${metainfo}")
string(REGEX REPLACE "<p xml:lang=\"de\">[^<]*</p>" "" english "${description}")
string(REGEX MATCHALL "<p xml:lang=\"de\">[^<]*</p>" german "${description}")
string(REPLACE ";" " " german "${german}")
expect_facts(${METAINFO} "${english}"
    "a board of seven by seven nodes"
    "white starts in the bottom left corner, black in the top right"
    "each with one die showing 1 on top"
    "double-click the face of one of your dice that points the way you want to go"
    "travels as many nodes as that face shows"
    "comes home to a start node with 1 on top brings a new die into play"
    "can no longer move changes colour and joins the other side"
    "The side that holds seven dice wins"
    "F6 takes the keyboard onto the board"
    "Space or Enter plays the face")
expect_facts(${METAINFO} "${german}"
    "Brett aus sieben mal sieben Punkten"
    "Weiß beginnt in der linken unteren Ecke, Schwarz in der rechten oberen"
    "jeder mit einem Würfel, der die 1 oben zeigt"
    "Doppelklick auf die Seite eines eigenen Würfels, die in die gewünschte Richtung zeigt"
    "so viele Punkte weit, wie diese Seite Augen hat"
    "mit der 1 oben auf einem Startpunkt ankommt, bringt einen neuen Würfel ins Spiel"
    "nicht mehr ziehen kann, wechselt die Farbe und geht zur anderen Seite über"
    "Wer sieben Würfel hat, gewinnt"
    "F6 führt auf das Brett"
    "Leertaste oder Eingabetaste spielen die Seite")

file(READ ${CONTROL} control)
expect_facts(${CONTROL} "${control}"
    "a board of seven by seven nodes"
    "double-clicking the face that points the way to go"
    "travels as many nodes as that face shows"
    "Dice that come home with 1 on top bring new dice into play"
    "dice that can no longer move change sides"
    "the side that holds seven dice wins"
    "F6 takes the keyboard onto the board"
    "Space or Enter plays a face"
    "All texts of the game are in German")

file(READ ${MANPAGE} manpage)
expect_facts(${MANPAGE} "${manpage}"
    "a board of seven by seven nodes"
    "white starts in the bottom left corner, black in the top right"
    "each with one die showing 1 on top"
    "The die travels as many nodes as that face shows"
    "ends its move on a start node with 1 on top"
    "changes colour and joins the other side"
    "A side that holds seven dice wins"
    "A ring marks the face the keyboard is on: solid where Space moves the die, broken where the move would be refused."
    "Right after the last die goes round to the first"
    "Up goes the other way."
    "the same kind of face as before"
    "Before the first game it says what S says.")
