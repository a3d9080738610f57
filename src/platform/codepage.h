#pragma once
// Texts are Windows-1252 bytes inside the program; these are the only crossings to and from Qt.

#include <QString>
#include <string>

// Every character that Windows-1252 cannot hold becomes '?'.
std::string ToAnsi(const QString& text);
QString FromAnsi(const std::string& text);
QString FromAnsi(const char* text);

// Where a text typed by the user or read from outside would lose a character on the way in: the index of the
// first character that Windows-1252 cannot hold, or -1 when it holds them all. Such a text is refused with a
// message rather than stored with '?'.
qsizetype FirstNonAnsi(const QString& text);
// The whole character at that index (both halves of a surrogate pair), for the message.
QString NonAnsiCharacterAt(const QString& text, qsizetype i);
