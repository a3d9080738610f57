#pragma once
// Text typed into a widget as a user types it, in any script: ASCII through Qt Test's key clicks, every
// other character (a surrogate pair as one) as a key event that carries the character's text, the way a
// keyboard layout or an input method delivers it.

class QString;
class QWidget;

void TypeText(QWidget* pWidget, const QString& strText);
