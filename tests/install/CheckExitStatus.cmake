cmake_minimum_required(VERSION 3.25)

# The man page says what each exit status means: 0 for the game's end and
# its answers, 2 for a refused line, 1 where no window system answers.
file(READ ${MANPAGE} manpage)
string(REGEX MATCH "\n\\.SH EXIT STATUS\n.*\n\\.SH [A-Z]" section "${manpage}")
string(REGEX REPLACE "[ \t\r\n]+" " " section "${section}")
foreach(meaning
        [=[0 when the game ends or has answered .BR \-\-help ", " \-\-help\-all " or " \-\-version ;]=]
        "2 for an argument it does not take, or a Qt option without its value."
        "1 when no window system answers:")
    string(FIND "${section}" "${meaning}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${MANPAGE}'s EXIT STATUS does not say: ${meaning}")
    endif()
endforeach()
