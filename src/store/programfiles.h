#pragma once
// Where the files that the program keeps beside its executable are read and written: "SetupInfo.ini" and
// the catalogue "Paper.dll". Beside the executable while its folder can be written (a build, a portable
// copy), as the program expects. In an installation that its users cannot write they work on copies of their
// own, as Windows gives a program in a protected folder: the settings under $XDG_CONFIG_HOME/Pelmora/ and
// the catalogue under $XDG_DATA_HOME/Pelmora/ (~/.config/Pelmora/ and ~/.local/share/Pelmora/ without
// those). A copy is made from the installed file when it is first asked for and is never replaced; where
// nothing is installed, the first write makes it.
//
// This is where files live, not how they are read: CIniFile and CPaperDatabase ask here for their paths.

#include <QString>

enum class ProgramFileKind {
    settings,  // under the user's configuration folder
    catalogue, // under the user's data folder
};

// The path of strFileName for the program in strProgramFolder.
QString ProgramFilePath(const QString& strProgramFolder, const QString& strFileName, ProgramFileKind kind);

// The folder of the users' copies of that kind: ".../Pelmora".
QString UserCopyFolder(ProgramFileKind kind);
