#pragma once
// The private-profile (INI file) functions that the program called on Windows, with their semantics:
// sections and keys match without regard to letter case or surrounding blanks (in the file and in the
// names asked for), values are trimmed of surrounding blanks,
// a write replaces the key's line or adds it to its section, and creates the section or the file when
// needed. A line ends at CR LF, at LF or at a lone CR. Every other line of the file (comments, blank
// lines, lines that are no key) is kept byte for byte. Texts are Windows-1252 bytes; the file name is the
// only QString.
//
// Every read outside a ProfileUse reads the file; while one lives, the file is read once and the reads
// answer from that reading, which the writes keep up to date.

#include "platform/wintypes.h"

#include <QString>
#include <string>

// The key's value as Windows converts it: leading blanks, an optional sign, decimal digits; the first
// other character ends the number, and text without digits gives 0. A missing key, or one with an empty
// value, gives nDefault. The result wraps modulo 2^32 as the Windows conversion does.
UINT GetPrivateProfileInt(const std::string& strSection, const std::string& strKey, int nDefault,
                          const QString& strFileName);

// Sets strReturned to the key's value, or to strDefault when the key is missing, cut to nSize - 1
// characters as a buffer of nSize characters would hold it. Returns the length of strReturned.
DWORD GetPrivateProfileString(const std::string& strSection, const std::string& strKey,
                              const std::string& strDefault, std::string& strReturned, DWORD nSize,
                              const QString& strFileName);

// Writes key=value into the section. FALSE, with the file untouched, when the file is read-only (has no
// write permission bit), cannot be read, or cannot be replaced, and when the names could not be read
// back: a section holding ']' or a line break, a key holding '=' or a line break or beginning with ';'
// or '['.
BOOL WritePrivateProfileString(const std::string& strSection, const std::string& strKey,
                               const std::string& strValue, const QString& strFileName);

// One use of the settings file (a task that reads and writes several keys): while any lives, the file's
// text is read once and every read answers from it, so that a file of many thousand lines is not parsed
// again for every key. Writes go to the file at once and are seen by every read. A change made to the file
// by another program during a use is seen by the next use.
class ProfileUse {
public:
    ProfileUse();
    ProfileUse(const ProfileUse&);
    ProfileUse& operator=(const ProfileUse&) { return *this; }
    ~ProfileUse();
};
