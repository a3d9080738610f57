#pragma once
// Texts are Windows-1252 bytes inside the program; these are the only crossings to and from Qt.

#include <QString>
#include <string>

// Every character that Windows-1252 cannot hold becomes '?'.
std::string ToAnsi(const QString& text);
QString FromAnsi(const std::string& text);
QString FromAnsi(const char* text);
