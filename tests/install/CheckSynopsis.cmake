cmake_minimum_required(VERSION 3.25)

# The man page's SYNOPSIS shows the two ways the program is called, as its
# help does: Qt's options and "--", or one of its answers.
file(READ ${MANPAGE} manpage)
set(synopsis [=[
.SH SYNOPSIS
.B tarvok
.RI [ qt-option " ...] [" \-\- ]
.br
.B tarvok
.BR \-\-help " | " \-\-help\-all " | " \-\-version
.SH DESCRIPTION
]=])
string(FIND "${manpage}" "${synopsis}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${MANPAGE} has another SYNOPSIS than\n${synopsis}")
endif()
